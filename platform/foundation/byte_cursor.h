// A read position in a span of outside bytes that cannot step past its end:
// every read that would leave the span fails and moves nothing.
//
//   ns::ByteCursor in(bytes, offset);
//   std::uint8_t marker = 0;
//   std::uint64_t count = 0;
//   if (!in.readByte(marker) || !in.readBigEndian(2, count)) return fail("truncated");
//   std::span<const std::uint8_t> payload;
//   if (!in.readSpan(count, payload)) return fail("runs past the end");
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace ns {

class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes, std::size_t position = 0)
      : bytes_(bytes), position_(position <= bytes.size() ? position : bytes.size()) {}

  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }

  bool readByte(std::uint8_t& out) {
    if (remaining() < 1) return false;
    out = bytes_[position_++];
    return true;
  }

  // An unsigned big-endian number of `width` bytes (1 to 8).
  bool readBigEndian(std::size_t width, std::uint64_t& out) {
    if (width < 1 || width > 8 || remaining() < width) return false;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = (value << 8) | bytes_[position_ + i];
    position_ += width;
    out = value;
    return true;
  }

  // The next `length` bytes, which stay in the caller's buffer.
  bool readSpan(std::uint64_t length, std::span<const std::uint8_t>& out) {
    if (length > remaining()) return false;
    out = bytes_.subspan(position_, static_cast<std::size_t>(length));
    position_ += static_cast<std::size_t>(length);
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_;
};

}  // namespace ns

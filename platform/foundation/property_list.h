// Property-list files (XML and binary) and keyed archives.
//
//   ns::Result r = ns::parsePropertyList(bytes);        // XML or binary, detected
//   if (!r.ok()) log(r.error);                         // never throws on bad input
//   ns::Data archived = ns::archiveRootObject(settings); // binary keyed archive
//   ns::Result back = ns::unarchiveRootObject(archived);
#pragma once

#include <string>

#include "platform/foundation/value.h"

namespace ns {

// A value, or an error message that says what is wrong.
struct Result {
  Value value;
  std::string error;
  bool ok() const { return error.empty(); }
  static Result failure(std::string message) { return Result{Value(), std::move(message)}; }
};

enum class PlistFormat { Xml, Binary };

// Binary when the bytes start with "bplist00" (read by our own bounded
// reader, binary_plist_reader.h), XML otherwise (libplist). Dates read as
// reals (seconds since 1 January 2001); a keyed-archive UID reads as the
// dictionary {"CF$UID": n}, the form XML files use for it. Integers above
// 2^63 - 1 wrap to negative values. Text must be valid: ASCII or UTF-16 in
// binary files, and no NUL characters.
Result parsePropertyList(const Data& bytes);
// libplist's own reading of the same bytes, to check our reader against.
// Never give it binary bytes from outside: libplist 2.2 aborts on some and
// expands shared references without bound on others.
Result parsePropertyListWithLibplist(const Data& bytes);
// Fails for values a property list cannot hold (none, platform objects, text
// that is not valid UTF-8 or holds a NUL). A dictionary that is exactly
// {"CF$UID": n} is written as a UID in binary files.
Result serializePropertyList(const Value& value, PlistFormat format);  // value is Data

// NSKeyedArchiver layout: $archiver, $version 100000, $top {root: UID},
// $objects starting with "$null"; written as a binary property list.
// None inside a container is stored as NSNull; platform objects fail.
Result archiveRootObject(const Value& root);  // value is Data
// Decodes the object under $top "root" (or, when there is no "root", "$0").
// Reads binary or XML archives; NSDictionary, NSArray, NSSet (as an array),
// NSString, NSData and their mutable forms, and NSNull (as none). Any other
// class, a cycle, a bad UID or a wrong header is an error naming the problem.
Result unarchiveRootObject(const Data& bytes);
// Decodes every $top entry ("root", "$0", "$1", ...) into one dictionary.
Result unarchiveTopLevel(const Data& bytes);

}  // namespace ns

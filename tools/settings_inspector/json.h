// JSON text to and from property-list values, for people who read or edit
// settings by hand.
//
//   ns::Result v = tools::parseJson(R"({"DelayLock": true, "Identifiers": []})");
//   std::string text = tools::toJson(v.value);   // pretty-printed, keys sorted
//
// true/false are booleans, whole numbers integers, other numbers reals;
// null has no property-list form and is refused, and so is text that is not
// valid UTF-8. Data prints as {"$data": "<base64>"}; reals that are not
// finite, which JSON cannot hold, print as the strings "nan", "inf", "-inf".
#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/property_list.h"

namespace tools {

ns::Result parseJson(std::string_view text);
std::string toJson(const ns::Value& value);

}  // namespace tools

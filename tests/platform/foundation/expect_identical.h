// Test helper: values equal and of the same kind all the way down (== alone
// lets 1 match 1.0 and YES).
#pragma once

#include <gtest/gtest.h>

#include "platform/foundation/value.h"

inline void expectIdentical(const ns::Value& actual, const ns::Value& expected) {
  ASSERT_EQ(actual.kind(), expected.kind())
      << "actual " << actual.description() << "\nexpected " << expected.description();
  if (const ns::Array* array = expected.array()) {
    ASSERT_EQ(actual.count(), array->size()) << actual.description();
    for (std::size_t i = 0; i < array->size(); ++i) {
      expectIdentical((*actual.array())[i], (*array)[i]);
    }
  } else if (const ns::Dictionary* dictionary = expected.dictionary()) {
    ASSERT_EQ(actual.count(), dictionary->size()) << actual.description();
    for (const auto& [key, value] : *dictionary) {
      ASSERT_TRUE(actual.contains(key)) << key;
      expectIdentical(actual[key], value);
    }
  } else {
    EXPECT_EQ(actual, expected);
  }
}

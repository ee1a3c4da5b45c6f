/*
 * Exercises SharedLibrary against the C library. A loaded library hands out a typed function
 * pointer through get. Failures turn ok() false and leave a message in problem() naming the
 * library or the missing function.
 */
#include "platform/base/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(SharedLibrary, GivesTheLibrarysFunctions) {
  kit::SharedLibrary library("libc.so.6");
  size_t (*length)(const char*) = nullptr;
  // get fills length through its reference; streaming problem() shows the reason if the lookup
  // fails.
  ASSERT_TRUE(library.get("strlen", length)) << library.problem();
  EXPECT_EQ(length("seven c"), 7u);
  EXPECT_TRUE(library.ok());
  EXPECT_EQ(library.problem(), "");
}

TEST(SharedLibrary, SaysWhichLibraryOrFunctionFailedAndWhy) {
  kit::SharedLibrary missing("libno-such-library.so.9");
  void (*function)() = nullptr;
  EXPECT_FALSE(missing.ok());
  EXPECT_FALSE(missing.get("strlen", function));
  EXPECT_EQ(function, nullptr);
  // rfind with position 0 returning 0 checks that problem() starts with this prefix.
  EXPECT_EQ(missing.problem().rfind("libno-such-library.so.9 cannot be loaded: ", 0), 0u) << missing.problem();
  EXPECT_NE(missing.problem().find("No such file"), std::string::npos) << missing.problem();

  kit::SharedLibrary libc("libc.so.6");
  EXPECT_FALSE(libc.get("no_such_function_here", function));
  // A failed lookup turns ok() false even on a library that loaded.
  EXPECT_FALSE(libc.ok());
  EXPECT_EQ(libc.problem().rfind("libc.so.6 lacks no_such_function_here: ", 0), 0u) << libc.problem();
}

}  // namespace

/*
 * Checks that ErrorReason words common errno values in fixed English, whichever error category
 * carries them and whatever locale the process has set.
 */
#include "files/posix_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <system_error>

#include "support/decimal_comma_locale.h"

namespace tessary {
namespace {

void ExpectEnglishReasons() {
    const struct {
        int value;
        const char* reason;
    } cases[] = {
        {ENOENT, "no such file or directory"},
        {EACCES, "permission denied"},
        {ENOSPC, "no space left on device"},
        {ENOTDIR, "not a directory"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorReason({c.value, std::system_category()}), c.reason);
        // make_error_code puts the same value into the generic category, which must read no
        // differently.
        EXPECT_EQ(ErrorReason(std::make_error_code(static_cast<std::errc>(c.value))), c.reason);
    }
}

TEST(ErrorReason, WordsASystemErrorInEnglishWhateverTheLocale) {
    ExpectEnglishReasons();
    // The window takes the desktop's locale, whose system texts may be German.
    const test::DecimalCommaLocale german(LC_ALL);
    if (!german.Installed()) {
        // Without the locale only the first round has been checked, so the test reports a skip.
        GTEST_SKIP() << test::kDecimalCommaLocaleMissing;
    }
    ExpectEnglishReasons();
}

}  // namespace
}  // namespace tessary

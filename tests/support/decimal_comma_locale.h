#pragma once

#include <clocale>
#include <string>

namespace tessary::test {

// A desktop in German: numbers with a decimal comma, system texts translated.
// CI generates it (scripts/install-deps with TESSARY_WITH_CI=1); elsewhere the
// tests that need it skip with kDecimalCommaLocaleMissing.
inline constexpr const char* kDecimalCommaLocale = "de_DE.UTF-8";
inline constexpr const char* kDecimalCommaLocaleMissing =
    "de_DE.UTF-8 is not installed: install the package locales and generate it "
    "(locale-gen) to run this test";

// One category of the C library's locale set to kDecimalCommaLocale for the
// guard's lifetime, then set back.
class DecimalCommaLocale {
  public:
    explicit DecimalCommaLocale(int category) : category_(category) {
        const char* before = std::setlocale(category, nullptr);
        before_ = before != nullptr ? before : "C";
        installed_ = std::setlocale(category, kDecimalCommaLocale) != nullptr;
    }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
    ~DecimalCommaLocale() { std::setlocale(category_, before_.c_str()); }

    [[nodiscard]] bool Installed() const { return installed_; }

  private:
    int category_;
    std::string before_;
    bool installed_ = false;
};

}  // namespace tessary::test

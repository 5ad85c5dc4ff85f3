/*
 * Cuts the bytes of a project file into items and reads numbers out of item texts. The scanner
 * keeps one position, which Next moves on to where the following item begins, so a caller calls
 * Next until it gives nothing and then asks Fault. Item texts are views into the scanned bytes,
 * which must outlive them. Both number readers let SplitLeadingNumber decide how far a number
 * reaches before from_chars works out its value.
 */
#include "files/file_items.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace tessary {

namespace {

constexpr bool IsSeparator(char c) {
    return c == ',' || c == '\r' || c == '\n';
}
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return end - from;
}

// The leading number of a text, split into its parts.
struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::string_view unsignedText;  // digits, point and exponent, for from_chars
    std::size_t length = 0;         // sign included
    bool exponentNegative = false;
    std::string_view exponentDigits;
};

// Takes the longest number at the front: "-1.5e3abc" gives the digits "1", "5" and "3", the
// unsigned text "1.5e3" and a length of 6. The sign is kept apart because from_chars does not
// accept a leading plus.
std::optional<NumberParts> SplitLeadingNumber(std::string_view text) {
    NumberParts parts;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        parts.negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    parts.integerDigits = text.substr(i, CountDigits(text, i));
    i += parts.integerDigits.size();
    if (i < text.size() && text[i] == '.') {
        parts.fractionDigits = text.substr(i + 1, CountDigits(text, i + 1));
        i += 1 + parts.fractionDigits.size();
    }
    if (parts.integerDigits.empty() && parts.fractionDigits.empty()) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negative = text[j] == '-';
            ++j;
        }
        const std::size_t digits = CountDigits(text, j);
        // Without digits the "e" is no exponent: "12em" ends after "12", so i stays before the
        // "e".
        if (digits > 0) {
            parts.exponentNegative = negative;
            parts.exponentDigits = text.substr(j, digits);
            i = j + digits;
        }
    }
    parts.unsignedText = text.substr(start, i - start);
    parts.length = i;
    return parts;
}

// Power of ten of the first significant digit; only called for a number
// whose digits are not all zero.
std::int64_t DecimalMagnitude(const NumberParts& parts) {
    constexpr std::int64_t kSaturation = 1'000'000'000;
    std::int64_t exponent = 0;
    for (const char c : parts.exponentDigits) {
        // The cap keeps a very long exponent from overflowing, and lies far beyond the range of a
        // double.
        exponent = std::min(kSaturation, exponent * 10 + (c - '0'));
    }
    if (parts.exponentNegative) {
        exponent = -exponent;
    }
    const std::size_t firstNonZero = parts.integerDigits.find_first_not_of('0');
    if (firstNonZero != std::string_view::npos) {
        // For 1234e2 this is 2 + 4 - 1 = 5, as 123400 is 1.234e5.
        return exponent + static_cast<std::int64_t>(parts.integerDigits.size() - firstNonZero) - 1;
    }
    const std::size_t zeros = parts.fractionDigits.find_first_not_of('0');
    // For 0.005 this is 0 - 2 - 1 = -3.
    return exponent - static_cast<std::int64_t>(zeros) - 1;
}

}  // namespace

std::optional<FileItem> FileItemScanner::Next() {
    while (pos_ < bytes_.size() && bytes_[pos_] == ' ') {
        ++pos_;
    }
    if (pos_ == bytes_.size()) {
        fault_ = ItemFault::EndOfFile;
        return std::nullopt;
    }
    if (bytes_[pos_] == '"') {
        const std::size_t start = pos_ + 1;
        // One byte more than the limit, so that the closing quote after an item of exactly the
        // greatest length is still found. With a limit of 5, six bytes without a quote mean too
        // long; fewer, because the file ends, mean never closed.
        const std::size_t searchLength = std::min(bytes_.size() - start, maxItemBytes_ + 1);
        const void* close = std::memchr(bytes_.data() + start, '"', searchLength);
        if (close == nullptr) {
            fault_ = searchLength > maxItemBytes_ ? ItemFault::TooLong : ItemFault::NeverClosed;
            return std::nullopt;
        }
        const std::size_t end =
            static_cast<std::size_t>(static_cast<const char*>(close) - bytes_.data());
        if (end - start > maxItemBytes_) {
            fault_ = ItemFault::TooLong;
            return std::nullopt;
        }
        pos_ = end + 1;
        const bool skipped = SkipPastSeparator();
        return FileItem{bytes_.substr(start, end - start), true, skipped};
    }
    const std::size_t start = pos_;
    // One byte beyond the limit is enough to tell that an item is too long. Trailing spaces count
    // towards the length, as they are trimmed only afterwards.
    const std::size_t limit = start + std::min(bytes_.size() - start, maxItemBytes_ + 1);
    while (pos_ < limit && !IsSeparator(bytes_[pos_])) {
        ++pos_;
    }
    if (pos_ - start > maxItemBytes_) {
        fault_ = ItemFault::TooLong;
        return std::nullopt;
    }
    const std::string_view text = TrimSpaces(bytes_.substr(start, pos_ - start));
    // The position is already at a separator or the end, so no text is passed over. A comma
    // directly before a line end leaves an empty item after it; a comma as the last byte leaves
    // none.
    SkipPastSeparator();
    return FileItem{text, false};
}

bool FileItemScanner::SkipPastSeparator() {
    bool skipped = false;
    while (pos_ < bytes_.size() && !IsSeparator(bytes_[pos_])) {
        skipped = skipped || bytes_[pos_] != ' ';
        ++pos_;
    }
    if (pos_ == bytes_.size()) {
        return skipped;
    }
    const char separator = bytes_[pos_++];
    // CR LF is one separator; taken as two, it would add an empty item at the line end.
    if (separator == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') {
        ++pos_;
    }
    return skipped;
}

std::optional<int> ReadWholeNumber(std::string_view text, int max) {
    text = TrimSpaces(text);
    const std::optional<NumberParts> parts = SplitLeadingNumber(text);
    if (!parts || parts->length != text.size()) {
        return std::nullopt;
    }
    double value = 0;
    const char* const first = parts->unsignedText.data();
    const char* const last = first + parts->unsignedText.size();
    if (std::from_chars(first, last, value).ec != std::errc()) {
        return std::nullopt;
    }
    // Checked while the value is still a double, so that the cast below stays in range. "-0" reads
    // as 0 and "1.5e1" as 15, while "1.5" and "-1" are refused.
    if ((parts->negative && value != 0) || value > max || value != std::floor(value)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<double> ReadLeadingNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    const std::optional<NumberParts> parts = SplitLeadingNumber(text);
    if (!parts) {
        return 0.0;
    }
    double value = 0;
    const char* const first = parts->unsignedText.data();
    const char* const last = first + parts->unsignedText.size();
    const std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same code, so the magnitude decides:
        // 1e400 gives 400 and is refused, 1e-400 gives -400 and becomes 0.
        if (DecimalMagnitude(*parts) > 0) {
            return std::nullopt;
        }
        value = 0;
    } else if (result.ec != std::errc()) {
        value = 0;
    }
    return parts->negative ? -value : value;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace tessary

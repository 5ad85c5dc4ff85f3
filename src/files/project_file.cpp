#include "files/project_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <system_error>

#include "files/cp1252.h"
#include "files/file_items.h"

namespace tessary {

namespace {

// The items of a segment record in file order: the inputs, the log and the
// results, then SN (the only number), then geometry and location.
constexpr std::array<Cell Segment::*, 16> kItemsBeforeSN = {
    &Segment::ilsl, &Segment::iusl, &Segment::da,  &Segment::q,    &Segment::s, &Segment::b,
    &Segment::z1,   &Segment::z2,   &Segment::ei,  &Segment::log,  &Segment::n, &Segment::v,
    &Segment::Dn,   &Segment::Dp,   &Segment::D50, &Segment::Type,
};
constexpr std::array<Cell Segment::*, 2> kItemsAfterSN = {&Segment::cg, &Segment::side};

constexpr std::size_t kItemsPerRecord = kItemsBeforeSN.size() + 1 + kItemsAfterSN.size();
constexpr std::string_view kRecordEnd = "\r\n";

// ---- writing ----

void AppendText(std::string& out, std::string_view utf8) {
    out += '"';
    const std::size_t start = out.size();
    AppendUtf8AsCp1252(out, utf8);
    if (utf8.find('"') != std::string_view::npos) {
        std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '"', '\'');
    }
    out += '"';
}

void AppendCell(std::string& out, const Cell& cell) {
    if (cell.isSet()) {
        AppendText(out, cell.text());
    }
}

// Plain decimal, as short as reads back to the same value: 0, 1, 12, 2.5.
void AppendNumber(std::string& out, double value) {
    if (value == 0) {
        value = 0;  // no sign on a negative zero
    }
    std::array<char, 400> buffer{};
    const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                      value, std::chars_format::fixed);
    if (result.ec == std::errc()) {
        out.append(buffer.data(), result.ptr);
    }
}

void AppendRecord(std::string& out, const Segment& row) {
    for (const auto field : kItemsBeforeSN) {
        AppendCell(out, row.*field);
        out += ',';
    }
    if (row.SN) {
        AppendNumber(out, *row.SN);
    }
    for (const auto field : kItemsAfterSN) {
        out += ',';
        AppendCell(out, row.*field);
    }
    out += kRecordEnd;
}

// An upper bound of the file's size, exact for ASCII texts, so that the
// output is allocated once.
std::size_t EstimateSize(const Project& header, const SegmentTable& table,
                         std::string_view entryDate) {
    std::size_t size = header.pn.size() + header.co.size() + header.lsl.size() + header.usl.size() +
                       header.ProjectDesc.size() + kEntryDatePrefix.size() + entryDate.size() + 64;
    constexpr std::size_t kPerRecord = kItemsPerRecord * 3 + 32;
    for (int i = 0; i < table.segmentCount(); ++i) {
        const Segment& row = table.Row(i);
        size += kPerRecord;
        for (const auto field : kItemsBeforeSN) {
            size += (row.*field).text().size();
        }
        for (const auto field : kItemsAfterSN) {
            size += (row.*field).text().size();
        }
    }
    return size;
}

// ---- reading ----

std::string ReadText(const FileItem& item) {
    return Cp1252ToUtf8(item.text);
}

Cell ReadCell(const FileItem& item) {
    if (item.unset()) {
        return Cell();
    }
    return Cell(ReadText(item));
}

// false when the item is not a number that a double can hold.
bool ReadSerialNumber(const FileItem& item, std::optional<double>& SN) {
    if (IsBlank(item.text)) {
        SN.reset();
        return true;
    }
    SN = ReadLeadingNumber(item.text);
    return SN.has_value();
}

// false when an item is missing or cannot be read.
template <std::size_t N>
bool ReadCells(FileItemScanner& items, const std::array<Cell Segment::*, N>& fields, Segment& row) {
    for (const auto field : fields) {
        const std::optional<FileItem> item = items.Next();
        if (!item) {
            return false;
        }
        row.*field = ReadCell(*item);
    }
    return true;
}

std::optional<Segment> ReadRecord(FileItemScanner& items) {
    Segment row;
    if (!ReadCells(items, kItemsBeforeSN, row)) {
        return std::nullopt;
    }
    const std::optional<FileItem> serial = items.Next();
    if (!serial || !ReadSerialNumber(*serial, row.SN) || !ReadCells(items, kItemsAfterSN, row)) {
        return std::nullopt;
    }
    return row;
}

struct Header {
    Project project;
    int segmentCount = 0;
};

std::optional<Header> ReadHeader(FileItemScanner& items) {
    Header header;
    for (std::string* field : {&header.project.pn, &header.project.co, &header.project.lsl,
                               &header.project.usl, &header.project.ProjectDesc}) {
        const std::optional<FileItem> item = items.Next();
        if (!item) {
            return std::nullopt;
        }
        *field = ReadText(*item);
    }
    const std::optional<FileItem> count = items.Next();
    if (!count) {
        return std::nullopt;
    }
    const std::optional<int> segmentCount =
        ReadWholeNumber(count->text, SegmentTable::kMaxSegments);
    if (!segmentCount) {
        return std::nullopt;
    }
    header.segmentCount = *segmentCount;
    const std::optional<FileItem> entryDate = items.Next();
    if (!entryDate) {
        return std::nullopt;
    }
    header.project.entryDateText = ReadText(*entryDate);
    return header;
}

}  // namespace

std::string WriteProjectFile(const Project& header, const SegmentTable& table,
                             std::string_view entryDate) {
    std::string out;
    out.reserve(EstimateSize(header, table, entryDate));
    for (const std::string* field :
         {&header.pn, &header.co, &header.lsl, &header.usl, &header.ProjectDesc}) {
        AppendText(out, *field);
        out += ',';
    }
    out += std::to_string(table.segmentCount());
    out += ',';
    AppendText(out, std::string(kEntryDatePrefix) + std::string(entryDate));
    out += kRecordEnd;
    for (int i = 0; i < table.segmentCount(); ++i) {
        AppendRecord(out, table.Row(i));
    }
    return out;
}

std::optional<LoadedProject> ReadProjectFile(std::string_view bytes) {
    if (bytes.size() > kMaxProjectFileBytes) {
        return std::nullopt;
    }
    FileItemScanner items(bytes, kMaxProjectItemBytes);
    std::optional<Header> header = ReadHeader(items);
    if (!header) {
        return std::nullopt;
    }
    // Every item takes at least one byte: a count the remaining bytes cannot
    // hold fails before the rows are made.
    const std::size_t count = static_cast<std::size_t>(header->segmentCount);
    if (count * kItemsPerRecord > items.remaining()) {
        return std::nullopt;
    }
    LoadedProject loaded{std::move(header->project), SegmentTable()};
    if (count > 0) {
        loaded.table.ResizePreserving(header->segmentCount);
    }
    for (int i = 0; i < header->segmentCount; ++i) {
        std::optional<Segment> row = ReadRecord(items);
        if (!row) {
            return std::nullopt;
        }
        loaded.table.StoreRow(i, std::move(*row));
    }
    // Whatever follows the counted records is not read, as it never was:
    // files that other tools or editors left with extra lines still open.
    return loaded;
}

std::string ShortDate(int year, int month, int day) {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

std::string TodayShortDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ShortDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace tessary

#include <simdjson.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "files/cp1252.h"
#include "files/json_refusal.h"
#include "files/json_text.h"
#include "files/posix_file.h"
#include "files/tessary_file.h"
#include "files/tessary_layout.h"

namespace tessary {
namespace {

namespace layout = tessary_layout;
using simdjson::dom::element;
using simdjson::dom::element_type;

static_assert(kTessaryReadPadding >= simdjson::SIMDJSON_PADDING);

// Why the document is refused. Thrown inside the reader only and caught where
// it starts, so that every check can stop the reading in one line.
struct DocumentRefusal {
    std::string reason;
};

// Where a value stands, turned into a JSON pointer only when a refusal names
// it: "/segments/4/location (segment 5)".
class Place {
  public:
    Place() = default;

    [[nodiscard]] Place Member(std::string_view name) const { return Place(this, name, -1); }
    [[nodiscard]] Place Element(int index) const { return Place(this, {}, index); }
    [[nodiscard]] Place SegmentAt(int index) const {
        Place place(this, {}, index);
        place.segment_ = index;
        return place;
    }

    [[nodiscard]] std::string Pointer() const {
        if (parent_ == nullptr) {
            return {};
        }
        std::string pointer = parent_->Pointer() + '/';
        if (index_ >= 0) {
            return pointer + std::to_string(index_);
        }
        // "~" and "/" in a name are escaped, as a JSON pointer has them.
        for (const char c : name_) {
            pointer += c == '~'   ? std::string_view("~0")
                       : c == '/' ? "~1"
                                  : std::string_view(&c, 1);
        }
        return pointer;
    }

    [[nodiscard]] std::string Where() const {
        const int segment = SegmentIndex();
        return segment < 0 ? Pointer()
                           : Pointer() + " (segment " + std::to_string(segment + 1) + ")";
    }

  private:
    Place(const Place* parent, std::string_view name, int index)
        : parent_(parent), name_(name), index_(index) {}

    [[nodiscard]] int SegmentIndex() const {
        for (const Place* place = this; place != nullptr; place = place->parent_) {
            if (place->segment_ >= 0) {
                return place->segment_;
            }
        }
        return -1;
    }

    const Place* parent_ = nullptr;
    std::string_view name_;
    int index_ = -1;
    int segment_ = -1;
};

[[noreturn]] void Refuse(const Place& place, const std::string& what) {
    throw DocumentRefusal{place.Where() + " " + what};
}

// What a value is, as a refusal names it: "a text", "a number", "null".
std::string Kind(element value) {
    switch (value.type()) {
        case element_type::ARRAY:
            return "a list";
        case element_type::OBJECT:
            return "an object";
        case element_type::STRING:
            return "a text";
        case element_type::INT64:
        case element_type::UINT64:
        case element_type::DOUBLE:
            return "a number";
        case element_type::BOOL:
            return value.get_bool().value_unsafe() ? "true" : "false";
        case element_type::NULL_VALUE:
            break;
    }
    return "null";
}

// A value as the document has it, cut short: "\"geojson\"", "2".
std::string Shown(element value) {
    constexpr std::size_t kShown = 40;
    std::string json = simdjson::minify(value);
    if (json.size() > kShown) {
        json.resize(kShown);
        json += "...";
    }
    return json;
}

// The character at the start of a well-formed UTF-8 text, and its code:
// "\"→\" (U+2192)".
std::string CharacterName(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length && i < text.size(); ++i) {
        c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    }
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string code;
    for (char32_t rest = c; rest != 0 || code.size() < 4; rest >>= 4) {
        code.insert(code.begin(), kHex[rest & 0xF]);
    }
    return "\"" + std::string(text.substr(0, length)) + "\" (U+" + code + ")";
}

std::string_view TextOf(element value, const Place& place) {
    std::string_view text;
    if (value.get_string().get(text) != simdjson::SUCCESS) {
        Refuse(place, "must be a text, not " + Kind(value));
    }
    // Nearly every text is ASCII, which the code page holds byte for byte.
    const bool ascii = IsAscii(text);
    if (!ascii) {
        if (const std::optional<std::size_t> at = FirstCharacterOutsideCp1252(text)) {
            Refuse(place, "holds " + CharacterName(text.substr(*at)) +
                              ", which the older project file's code page (Windows-1252) lacks");
        }
    }
    // The code page takes no more bytes than UTF-8: only a long text can be too long.
    if (text.size() > kMaxProjectItemBytes &&
        (ascii || MeasureAsCp1252(text).length > kMaxProjectItemBytes)) {
        Refuse(place, "is longer than " + Megabytes(kMaxProjectItemBytes));
    }
    return text;
}

double NumberOf(element value, const Place& place) {
    double number = 0;
    if (!value.is_number() || value.get_double().get(number) != simdjson::SUCCESS) {
        Refuse(place, "must be a number, not " + Kind(value));
    }
    return number;
}

simdjson::dom::object ObjectOf(element value, const Place& place) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        Refuse(place, "must be an object, not " + Kind(value));
    }
    return object;
}

// The members of one object that this version knows, by their places in a
// table of names: each may come once, and the required ones, the table's
// first, must come. The name after the last one found is tried first, as the
// writer orders them.
template <typename Table>
class KnownMembers {
  public:
    KnownMembers(const Table& table, const Place& place, std::size_t required)
        : table_(table), place_(place), required_(required) {}

    // The member's place in the table, none for a member this version does not know.
    std::optional<std::size_t> Find(std::string_view name, const Place& member) {
        for (std::size_t tried = 0; tried < table_.size(); ++tried) {
            const std::size_t i = (next_ + tried) % table_.size();
            if (table_[i].name == name) {
                if ((seen_ & (1u << i)) != 0) {
                    Refuse(member, "appears twice");
                }
                seen_ |= 1u << i;
                next_ = i + 1;
                return i;
            }
        }
        return std::nullopt;
    }

    void RequireAll() const {
        for (std::size_t i = 0; i < required_ && i < table_.size(); ++i) {
            if ((seen_ & (1u << i)) == 0) {
                Refuse(place_.Member(table_[i].name), "is missing");
            }
        }
    }

  private:
    const Table& table_;
    const Place& place_;
    std::size_t required_;
    std::uint32_t seen_ = 0;
    std::size_t next_ = 0;
};

struct Named {
    std::string_view name;
};

// A member this version does not know, kept as it came; a name twice is
// refused as a known one is.
void KeepLater(LaterMembers& later, std::string_view name, element value, const Place& member) {
    for (const LaterMember& kept : later) {
        if (kept.name == name) {
            Refuse(member, "appears twice");
        }
    }
    later.push_back(LaterMember{std::string(name), simdjson::minify(value)});
}

// Calls `read(index, value, place)` for each known member and keeps the
// others; the table's first `required` members must come.
template <typename Table, typename Read>
void ReadMembers(element value, const Place& place, const Table& table, std::size_t required,
                 LaterMembers& later, Read&& read) {
    KnownMembers<Table> known(table, place, required);
    for (const simdjson::dom::key_value_pair member : ObjectOf(value, place)) {
        const Place memberPlace = place.Member(member.key);
        if (const std::optional<std::size_t> index = known.Find(member.key, memberPlace)) {
            read(*index, member.value, memberPlace);
        } else {
            KeepLater(later, member.key, member.value, memberPlace);
        }
    }
    known.RequireAll();
}

Project ReadHeader(element value, const Place& place, LaterMembers& later) {
    Project header;
    ReadMembers(value, place, layout::kHeaderMembers, layout::kHeaderMembers.size(), later,
                [&header](std::size_t i, element member, const Place& memberPlace) {
                    header.*layout::kHeaderMembers[i].field = TextOf(member, memberPlace);
                });
    return header;
}

QuantityAssumptions ReadAssumptions(element value, const Place& place, LaterMembers& later) {
    static constexpr std::array<Named, layout::kAssumptionMembers.size() + 1> kNames = {{
        {layout::kAssumptionMembers[0].name},
        {layout::kAssumptionMembers[1].name},
        {layout::kAssumptionMembers[2].name},
        {layout::kAssumptionMembers[3].name},
        {layout::kFilterFabric},
    }};
    QuantityAssumptions assumptions;
    ReadMembers(value, place, kNames, kNames.size(), later,
                [&assumptions](std::size_t i, element member, const Place& memberPlace) {
                    if (i == layout::kAssumptionMembers.size()) {
                        bool filterFabric = false;
                        if (member.get_bool().get(filterFabric) != simdjson::SUCCESS) {
                            Refuse(memberPlace, "must be true or false, not " + Kind(member));
                        }
                        assumptions.filterFabric = filterFabric;
                        return;
                    }
                    const double number = NumberOf(member, memberPlace);
                    if (!(number > 0)) {
                        Refuse(memberPlace, "must be a positive number, not " + Shown(member));
                    }
                    // Beyond any lining, and hundreds of digits in the summary.
                    if (number > kLargestAssumption) {
                        Refuse(memberPlace, "must be at most 1000, not " + Shown(member));
                    }
                    assumptions.*layout::kAssumptionMembers[i].value = number;
                });
    return assumptions;
}

// A text that only a Tessary project file holds, never the older one: of
// any character UTF-8 has (which the parser has checked).
std::string_view Utf8TextOf(element value, const Place& place) {
    std::string_view text;
    if (value.get_string().get(text) != simdjson::SUCCESS) {
        Refuse(place, "must be a text, not " + Kind(value));
    }
    return text;
}

RainfallForm RainfallFormOf(element value, const Place& place) {
    const std::string_view name = Utf8TextOf(value, place);
    for (const layout::RainfallFormName& form : layout::kRainfallForms) {
        if (form.name == name) {
            return form.form;
        }
    }
    Refuse(place, "must be \"noaa_atlas_14\", \"idf_equations\" or \"intensity_table\", not " +
                      Shown(value));
}

// No file's name without its folder is longer.
constexpr std::size_t kLongestFileName = 4096;

// The rainfall's text is read again by its form's reader: a text that the
// reader refuses refuses the document, with the line and the reason.
ProjectRainfall ReadRainfall(element value, const Place& place) {
    static constexpr std::array<Named, 4> kNames = {{{layout::kRainfallForm},
                                                     {layout::kRainfallFileName},
                                                     {layout::kRainfallFileDate},
                                                     {layout::kRainfallText}}};
    RainfallForm form = RainfallForm::IntensityTable;
    RainfallFile file;
    std::string_view text;
    LaterMembers later;
    ReadMembers(
        value, place, kNames, kNames.size(), later,
        [&](std::size_t i, element member, const Place& memberPlace) {
            if (i == 0) {
                form = RainfallFormOf(member, memberPlace);
            } else if (i == 1) {
                file.name = Utf8TextOf(member, memberPlace);
                if (file.name.size() > kLongestFileName) {
                    Refuse(memberPlace, "is longer than any file's name");
                }
            } else if (i == 2) {
                const std::string_view date = Utf8TextOf(member, memberPlace);
                file.date = ParseCalendarDate(date);
                if (!date.empty() && !file.date) {
                    Refuse(memberPlace,
                           "must be a date such as \"2026-03-14\" or empty, not " + Shown(member));
                }
            } else {
                text = Utf8TextOf(member, memberPlace);
            }
        });
    Refusable<ProjectRainfall> read = ReadProjectRainfall(form, std::string(text), file);
    if (!read) {
        const Refusal& refusal = read.refusal();
        throw DocumentRefusal{place.Member(layout::kRainfallText).Where() +
                              (refusal.line > 0 ? ", " : " ") + refusal.Message()};
    }
    read->laterMembers = std::move(later);
    return std::move(*read);
}

ProjectSettings ReadSettings(element value, const Place& place, LoadedProject& loaded) {
    static constexpr std::array<Named, 3> kNames = {
        {{layout::kQuantityAssumptions}, {layout::kReposeAngle}, {layout::kRainfall}}};
    // A project without a rainfall has no member for it.
    constexpr std::size_t kRequired = 2;
    ProjectSettings settings;
    LaterItems& later = loaded.later;
    ReadMembers(value, place, kNames, kRequired, later.settings,
                [&settings, &loaded](std::size_t i, element member, const Place& memberPlace) {
                    if (i == 0) {
                        settings.quantities =
                            ReadAssumptions(member, memberPlace, loaded.later.quantityAssumptions);
                        return;
                    }
                    if (i == 2) {
                        loaded.rainfall = ReadRainfall(member, memberPlace);
                        return;
                    }
                    const double degrees = NumberOf(member, memberPlace);
                    if (!IsReposeAngle(degrees)) {
                        Refuse(memberPlace,
                               "must be above 0 and below 90 degrees, not " + Shown(member));
                    }
                    settings.stoneReposeDegrees = degrees;
                });
    return settings;
}

Segment ReadSegment(element value, const Place& place) {
    Segment row;
    ReadMembers(value, place, layout::kSegmentMembers, 0, row.laterMembers,
                [&row](std::size_t i, element member, const Place& memberPlace) {
                    const layout::SegmentMember& known = layout::kSegmentMembers[i];
                    if (known.cell == nullptr) {
                        row.SN = NumberOf(member, memberPlace);
                    } else {
                        row.*known.cell = Cell(std::string(TextOf(member, memberPlace)));
                    }
                });
    return row;
}

SegmentTable ReadSegments(element value, const Place& place) {
    simdjson::dom::array rows;
    if (value.get_array().get(rows) != simdjson::SUCCESS) {
        Refuse(place, "must be a list, not " + Kind(value));
    }
    const std::size_t count = rows.size();
    if (count > static_cast<std::size_t>(SegmentTable::kMaxSegments)) {
        Refuse(place, "holds " + std::to_string(count) + " segments; a project holds at most " +
                          std::to_string(SegmentTable::kMaxSegments));
    }
    // A list of none gives one empty row, as an older file that counts none.
    SegmentTable table;
    if (count > 0) {
        table.ResizePreserving(static_cast<int>(count));
    }
    int index = 0;
    for (const element row : rows) {
        table.StoreRow(index, ReadSegment(row, place.SegmentAt(index)));
        ++index;
    }
    return table;
}

// The format and its version come first: a document that is no Tessary
// project, or is of a later version, is told so, whatever else it holds.
void CheckFormat(simdjson::dom::object document, const Place& top) {
    element format;
    if (document[layout::kFormat].get(format) != simdjson::SUCCESS) {
        throw DocumentRefusal{"is not a Tessary project: it has no \"format\""};
    }
    std::string_view name;
    if (format.get_string().get(name) != simdjson::SUCCESS || name != layout::kFormatName) {
        throw DocumentRefusal{"is not a Tessary project: its \"format\" is " + Shown(format)};
    }
    const Place versionPlace = top.Member(layout::kVersionMember);
    element version;
    if (document[layout::kVersionMember].get(version) != simdjson::SUCCESS) {
        Refuse(versionPlace, "is missing");
    }
    const element_type type = version.type();
    if (type != element_type::INT64 && type != element_type::UINT64) {
        Refuse(versionPlace, "must be a whole number, not " + Shown(version));
    }
    if (type == element_type::UINT64 || version.get_int64().value_unsafe() > layout::kVersion) {
        throw DocumentRefusal{"This project was saved by a newer Tessary (format " +
                              Shown(version) + "); this version reads format " +
                              std::to_string(layout::kVersion) + "."};
    }
    if (version.get_int64().value_unsafe() < 1) {
        Refuse(versionPlace, "must be a whole number from 1, not " + Shown(version));
    }
}

LoadedProject ReadDocument(element root) {
    const Place top;
    simdjson::dom::object document;
    if (root.get_object().get(document) != simdjson::SUCCESS) {
        throw DocumentRefusal{"is not a Tessary project: the document is " + Kind(root) +
                              ", not an object"};
    }
    CheckFormat(document, top);
    static constexpr std::array<Named, 5> kNames = {{{layout::kFormat},
                                                     {layout::kVersionMember},
                                                     {layout::kHeader},
                                                     {layout::kSettings},
                                                     {layout::kSegments}}};
    LoadedProject loaded;
    loaded.format = ProjectFormat::Tessary;
    ReadMembers(root, top, kNames, kNames.size(), loaded.later.document,
                [&loaded](std::size_t i, element member, const Place& memberPlace) {
                    if (i == 2) {
                        loaded.header = ReadHeader(member, memberPlace, loaded.later.header);
                    } else if (i == 3) {
                        loaded.settings = ReadSettings(member, memberPlace, loaded);
                    } else if (i == 4) {
                        loaded.table = ReadSegments(member, memberPlace);
                    }
                });
    return loaded;
}

ProjectLoad ReadDocumentBytes(std::string_view bytes, bool padded) {
    if (bytes.size() > kMaxProjectFileBytes) {
        return ProjectLoad::Failed("the file is larger than " + Megabytes(kMaxProjectFileBytes));
    }
    // An editor may have put a byte order mark before the document.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    simdjson::dom::parser parser;
    element root;
    if (const simdjson::error_code error =
            parser.parse(bytes.data(), bytes.size(), !padded).get(root);
        error != simdjson::SUCCESS) {
        return ProjectLoad::Failed(JsonRefusal(bytes, error));
    }
    try {
        LoadedProject loaded = ReadDocument(root);
        loaded.notKeptInOlderFormat = WhatTheOlderFormatCannotKeep(
            loaded.header, loaded.table, loaded.settings, loaded.rainfall, loaded.later);
        return loaded;
    } catch (const DocumentRefusal& refusal) {
        return ProjectLoad::Failed(refusal.reason);
    }
}

}  // namespace

ProjectLoad ReadTessaryFile(std::string_view bytes) {
    return ReadDocumentBytes(bytes, false);
}

ProjectLoad ReadPaddedTessaryFile(const std::string& bytes) {
    return ReadDocumentBytes(bytes, bytes.capacity() - bytes.size() >= kTessaryReadPadding);
}

}  // namespace tessary

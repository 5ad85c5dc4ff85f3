#include <string>
#include <string_view>
#include <utility>

#include "files/cp1252.h"
#include "files/json_text.h"
#include "files/tessary_file.h"
#include "files/tessary_layout.h"

namespace tessary {
namespace {

namespace layout = tessary_layout;

// The members of one JSON object, each on a line of its own, indented by
// its depth: the layout a designer diffs.
class ObjectWriter {
  public:
    ObjectWriter(std::string& out, int depth, char open = '{', char close = '}')
        : out_(out), depth_(depth), close_(close) {
        out_ += open;
    }

    // Starts a member: the comma after the one before, the line, the name,
    // one of the file's own, which need no escape.
    void Name(std::string_view name) {
        Next();
        out_ += '"';
        out_.append(name.data(), name.size());
        out_.append("\": ", 3);
    }

    // Starts a member of a later version, whose name may need escapes.
    void LaterName(std::string_view name) {
        Next();
        AppendJsonString(out_, name);
        out_.append(": ", 2);
    }

    // Starts an element of a list.
    void Next() {
        if (any_) {
            out_ += ',';
        }
        any_ = true;
        NewLine(depth_ + 1);
    }

    void End() {
        if (any_) {
            NewLine(depth_);
        }
        out_ += close_;
    }

    // A value written as it stands, JSON already.
    void Raw(std::string_view json) { out_ += json; }

    [[nodiscard]] int Depth() const { return depth_; }

  private:
    void NewLine(int depth) {
        constexpr std::string_view kIndents = "\n                ";
        out_.append(kIndents.data(), 1 + static_cast<std::size_t>(2 * depth));
    }

    std::string& out_;
    int depth_;
    char close_;
    bool any_ = false;
};

// Writes the document and notes what the reader or the code page will make
// of its texts.
class TessaryWriter {
  public:
    TessaryWriter(std::size_t expectedSize, std::string memory) {
        written_.bytes = std::move(memory);
        written_.bytes.clear();
        // The room the reader needs past the end, so that a check of the
        // bytes before they are saved reads them where they are.
        written_.bytes.reserve(expectedSize + kTessaryReadPadding);
        written_.format = ProjectFormat::Tessary;
    }

    void Text(std::string_view utf8, ItemPlace place) {
        const std::size_t start = Out().size();
        std::size_t length = utf8.size();  // in the code page
        if (!AppendJsonString(Out(), utf8)) {
            const Cp1252Measure measure = MeasureAsCp1252(utf8);
            length = measure.length;
            if (!measure.lossless) {
                written_.lostCharacters.push_back(place);
                Out().resize(start);
                AppendJsonString(Out(), KeptByCp1252(utf8));
            }
        }
        if (length > kMaxProjectItemBytes && !written_.refusal) {
            written_.refusal = ItemTooLongRefusal(place);
        }
    }

    void Number(double value) { Out() += JsonNumberText(value); }

    static void Later(ObjectWriter& object, const LaterMembers& members) {
        for (const LaterMember& member : members) {
            object.LaterName(member.name);
            object.Raw(member.json);
        }
    }

    void Header(ObjectWriter& document, const Project& header, std::string_view entryDateText,
                const LaterMembers& later) {
        document.Name(layout::kHeader);
        ObjectWriter object(Out(), document.Depth() + 1);
        for (const layout::HeaderMember& member : layout::kHeaderMembers) {
            object.Name(member.name);
            Text(member.field == &Project::entryDateText ? entryDateText
                                                         : (header.*member.field).Text(),
                 ItemPlace{0, member.item});
        }
        Later(object, later);
        object.End();
    }

    void Settings(ObjectWriter& document, const ProjectSettings& settings,
                  const std::optional<ProjectRainfall>& rainfall, const LaterItems& later) {
        document.Name(layout::kSettings);
        ObjectWriter object(Out(), document.Depth() + 1);
        object.Name(layout::kQuantityAssumptions);
        ObjectWriter assumptions(Out(), object.Depth() + 1);
        for (const layout::AssumptionMember& member : layout::kAssumptionMembers) {
            assumptions.Name(member.name);
            Number(settings.quantities.*member.value);
        }
        assumptions.Name(layout::kFilterFabric);
        Out() += settings.quantities.filterFabric ? "true" : "false";
        Later(assumptions, later.quantityAssumptions);
        assumptions.End();
        object.Name(layout::kReposeAngle);
        Number(settings.stoneReposeDegrees);
        if (rainfall) {
            RainfallObject(object, *rainfall);
        }
        Later(object, later.settings);
        object.End();
    }

    // Its texts are UTF-8 (ReadProjectRainfall made sure) and go as they are:
    // the older file never holds them.
    void RainfallObject(ObjectWriter& settings, const ProjectRainfall& rainfall) {
        settings.Name(layout::kRainfall);
        ObjectWriter object(Out(), settings.Depth() + 1);
        object.Name(layout::kRainfallForm);
        for (const layout::RainfallFormName& form : layout::kRainfallForms) {
            if (form.form == rainfall.rainfall.source.form) {
                AppendJsonString(Out(), form.name);
            }
        }
        object.Name(layout::kRainfallFileName);
        AppendJsonString(Out(), rainfall.rainfall.source.fileName);
        object.Name(layout::kRainfallFileDate);
        AppendJsonString(Out(),
                         rainfall.fileDate ? CalendarDateText(*rainfall.fileDate) : std::string());
        object.Name(layout::kRainfallText);
        AppendJsonString(Out(), rainfall.text);
        Later(object, rainfall.laterMembers);
        object.End();
    }

    void Row(ObjectWriter& segments, const Segment& row, int record) {
        segments.Next();
        ObjectWriter object(Out(), segments.Depth() + 1);
        for (const layout::SegmentMember& member : layout::kSegmentMembers) {
            if (member.cell == nullptr) {
                if (row.SN) {
                    object.Name(member.name);
                    Number(*row.SN);
                }
            } else if (const Cell& cell = row.*member.cell;
                       cell.IsSet() && (member.writtenEmpty || !cell.empty())) {
                object.Name(member.name);
                Text(cell.Text(), ItemPlace{record, member.item});
            }
        }
        Later(object, row.laterMembers);
        object.End();
    }

    [[nodiscard]] ProjectFileBytes Finish() {
        Out() += '\n';
        if (Out().size() > kMaxProjectFileBytes && !written_.refusal) {
            written_.refusal = ProjectTooLargeRefusal();
        }
        return std::move(written_);
    }

    [[nodiscard]] std::string& Out() { return written_.bytes; }

  private:
    ProjectFileBytes written_;
};

// An estimate of the document's size from its texts, so that the output is
// allocated once for an ordinary project.
std::size_t EstimateSize(const ProjectParts& project) {
    constexpr std::size_t kPerSegment = 520;  // names, quotes, indents, line ends
    std::size_t size = 1024 + project.header.ProjectDesc.Text().size() +
                       (project.rainfall ? project.rainfall->text.size() * 9 / 8 : 0);
    for (int i = 0; i < project.table.SegmentCount(); ++i) {
        const Segment& row = project.table.Row(i);
        size += kPerSegment;
        for (const layout::SegmentMember& member : layout::kSegmentMembers) {
            if (member.cell != nullptr) {
                size += (row.*member.cell).Text().size();
            }
        }
        // The log's line ends are written as four characters.
        size += row.log.Text().size() / 16;
    }
    return size;
}

}  // namespace

ProjectFileBytes WriteTessaryFile(const ProjectParts& project, std::string_view entryDateText,
                                  std::string memory) {
    TessaryWriter writer(EstimateSize(project), std::move(memory));
    ObjectWriter document(writer.Out(), 0);
    document.Name(layout::kFormat);
    AppendJsonString(writer.Out(), layout::kFormatName);
    document.Name(layout::kVersionMember);
    writer.Number(layout::kVersion);
    writer.Header(document, project.header, entryDateText, project.later.header);
    writer.Settings(document, project.settings, project.rainfall, project.later);
    document.Name(layout::kSegments);
    ObjectWriter segments(writer.Out(), 1, '[', ']');
    for (int i = 0; i < project.table.SegmentCount(); ++i) {
        // Such bytes are never saved: there is no use writing on.
        if (writer.Out().size() > kMaxProjectFileBytes) {
            break;
        }
        writer.Row(segments, project.table.Row(i), i + 1);
    }
    segments.End();
    TessaryWriter::Later(document, project.later.document);
    document.End();
    return writer.Finish();
}

}  // namespace tessary

// ReadDocument: the order of the sections and what follows reading them.

#include "document/Document.h"
#include "document/DocumentHooks.h"
#include "document/DocumentSections.h"
#include "document/DocumentText.h"

#include <exception>

namespace veltar {

namespace {

constexpr std::u16string_view kVersion27 = u"Veltar/win 2.7";
constexpr std::u16string_view kVersion28 = u"Veltar/win 2.8";

// The objects, notes, stickers, figures, table and panel layout of a new
// drawing, so that sections missing from the text keep their reset values;
// options, axes and the other settings are overwritten section by section.
void ResetForReading() {
    Document& d = TheDocument();
    ResetObjects();
    ReCreateTable();
    d.NoteText.clear();
    d.SimpleMemo.clear();
    d.Memo = TMemoStr{};
    d.sticker = StickerDefaults{};
    d.StickerPlaces.fill(StickerPlace{});
    d.Segments = TSegmentData{};
    d.panels = PanelLayout{};
}

void ReadHeader(ReadContext& c) {
    const std::u16string version = c.s.readdata(u"");
    c.pre27 = version < kVersion27;
    c.pre28 = version < kVersion28;
    if (c.pre28) {
        TPointFunction& origin = Doc().Pnt[kOriginSlot];
        origin.PColorNo = origin.RcolorNo = origin.DcolorNo = 0;
    }
    LeaveSection(c.s);
}

void ReadSections(ReadContext& c) {
    ReadHeader(c);
    ReadObjectSections(c);
    ReadPointSections(c);
    ReadParameterSection(c);
    ReadOptionSection(c);
    ReadAxisSections(c);
    CompileDocument(c);
    ReadPlaneSection(c);
    ReadTextSections(c);
    if (c.pre28) ConvertPaletteNumbers();
}

void Finish(ReadContext& c) {
    const bool scriptsCompiled = Hooks().compileScripts(TheDocument().NoteText);
    if (c.unsupportedFormula) c.result.add(MessageKind::Error, filemsg::UnsupportedFormula);
    if (!scriptsCompiled) c.result.add(MessageKind::Error, filemsg::UnsupportedScript);
    Hooks().documentRead();
}

} // namespace

FileResult ReadDocument(const TstringData& store) {
    FileResult result;
    try {
        ResetForReading();
        TstringData reader = TstringData::ReaderOf(store);
        reader.open();
        ReadContext context{reader, false, false, false, result};
        ReadSections(context);
        Finish(context);
    } catch (const std::exception&) {
        result.ok = false;
    }
    if (!result.ok) result.add(MessageKind::Error, filemsg::ReadIncomplete);
    return result;
}

} // namespace veltar

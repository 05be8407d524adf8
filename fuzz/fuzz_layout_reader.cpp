// Feeds arbitrary text to the layout reader, with a form as root, the
// toolkit's standard controls and a few component classes of every property
// kind. Bad text must raise ELayoutError
// and nothing else; text that reads must write back as a layout that reads and
// writes again to the same text.
#include "toolkit/controls/Form.h"
#include "toolkit/controls/GraphicControl.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/streaming/LayoutReader.h"
#include "toolkit/streaming/LayoutWriter.h"
#include "toolkit/streaming/PropertyRegistry.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace qel {
namespace {

enum TFuzzMode : std::uint8_t { fmOff, fmOn, fmAuto };

class TFuzzForm : public TForm {
  public:
    explicit TFuzzForm(TComponent* owner) : TForm(owner) {
        RegisterMethod("Clicked", TNotifyEvent([](TObject*) {}));
        RegisterMethod("Typed", std::function<void(int)>([](int) {}));
    }
    std::string ClassName() const override { return "TFuzzForm"; }
    TNotifyEvent OnClicked;
};

class TFuzzPanel : public TWinControl {
  public:
    using TWinControl::TWinControl;
    std::string ClassName() const override { return "TFuzzPanel"; }
};

class TFuzzMark : public TGraphicControl {
  public:
    using TGraphicControl::TGraphicControl;
    std::string ClassName() const override { return "TFuzzMark"; }
};

class TFuzzThing : public TComponent {
  public:
    using TComponent::TComponent;
    std::string ClassName() const override { return "TFuzzThing"; }
    int number = 0;
    TColor color = clBlack;
    std::string text;
    bool flag = false;
    double ratio = 0;
    long double precise = 0;
    TFuzzMode mode = fmOff;
    TFontStyles styles;
    std::vector<std::string> lines;
    std::vector<std::uint8_t> data;
    TNotifyEvent OnPoke;
};

template <class M> auto Get(M TFuzzThing::*m) {
    return [m](const TFuzzThing& t) { return t.*m; };
}
template <class M> auto Set(M TFuzzThing::*m) {
    return [m](TFuzzThing& t, M v) { t.*m = std::move(v); };
}

void RegisterFuzzClasses() {
    TClassBuilder<TFuzzForm>("TFuzzForm", "TForm", false)
        .Event<TNotifyEvent>("OnClicked", &TFuzzForm::OnClicked)
        .Register();
    TClassBuilder<TFuzzPanel>("TFuzzPanel", "TWinControl").Register();
    TClassBuilder<TFuzzMark>("TFuzzMark", "TGraphicControl").Register();
    TClassBuilder<TFuzzThing>("TFuzzThing", "TComponent")
        .Integer("Number", Get(&TFuzzThing::number), Set(&TFuzzThing::number), 0)
        .Color("Color", Get(&TFuzzThing::color), Set(&TFuzzThing::color))
        .String("Text", Get(&TFuzzThing::text), Set(&TFuzzThing::text), std::string())
        .Boolean("Flag", Get(&TFuzzThing::flag), Set(&TFuzzThing::flag), false)
        .Float<double>("Ratio", Get(&TFuzzThing::ratio), Set(&TFuzzThing::ratio))
        .Float<long double>("Precise", Get(&TFuzzThing::precise), Set(&TFuzzThing::precise))
        .Enum<TFuzzMode>("Mode", Get(&TFuzzThing::mode), Set(&TFuzzThing::mode),
                         {"fmOff", "fmOn", "fmAuto"}, fmOff)
        .FontStyles("Styles", Get(&TFuzzThing::styles), Set(&TFuzzThing::styles))
        .Strings("Lines", Get(&TFuzzThing::lines), Set(&TFuzzThing::lines))
        .Binary("Data", Get(&TFuzzThing::data), Set(&TFuzzThing::data))
        .Event<TNotifyEvent>("OnPoke", &TFuzzThing::OnPoke)
        .Register();
}

std::string ReadAndWrite(std::string_view text) {
    TFuzzForm root(nullptr);
    ReadLayout(root, text);
    return WriteLayout(root);
}

} // namespace
} // namespace qel

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(*argc, *argv);
    qel::RegisterFuzzClasses();
    // Qt sets up its widget machinery on the first widget; do it here, so it
    // is not taken for a leak of the first input.
    qel::TFuzzForm warmUp(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string written;
    try {
        written = qel::ReadAndWrite(text);
    } catch (const qel::ELayoutError&) {
        return 0;
    }
    if (qel::ReadAndWrite(written) != written)
        std::abort();
    return 0;
}

// Feeds arbitrary text to the layout reader, with a form as root, the
// toolkit's standard controls, a panel, a mark and the layout tests' probe
// components, which have a property of every kind. Bad text must raise
// ELayoutError
// and nothing else; text that reads must write back as a layout that reads and
// writes again to the same text.
#include "tests/streaming/ProbeComponents.h"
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

namespace qel {
namespace {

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

void RegisterFuzzClasses() {
    TClassBuilder<TFuzzForm>("TFuzzForm", "TForm", false)
        .Event<TNotifyEvent>("OnClicked", &TFuzzForm::OnClicked)
        .Register();
    TClassBuilder<TFuzzPanel>("TFuzzPanel", "TWinControl").Register();
    TClassBuilder<TFuzzMark>("TFuzzMark", "TGraphicControl").Register();
}

std::string ReadAndWrite(std::string_view text) {
    // The probes log every call for the tests; here nothing reads the log.
    test::CallLog().clear();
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

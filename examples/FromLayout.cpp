// Reads a form from its stored layout and nothing else: the program's code
// never names a component class, it only links the package. Every class the
// layout names (the three components and the toolkit's controls) must be
// known to the reader however the libraries were linked.
#include <qel/toolkit/controls/Application.h>
#include <qel/toolkit/controls/Form.h>
#include <qel/toolkit/streaming/FormLoading.h>

#include <cstdio>
#include <exception>
#include <string>

using namespace qel;

namespace {

constexpr const char* Layout = R"(object ExampleForm: TForm
  Caption = 'Qel layout example'
  ClientWidth = 400
  ClientHeight = 300
  object Panel: TGradFill
    Left = 8
    Top = 8
    Width = 200
    Height = 120
    FillType = gtEllipticFull
    NrColors = 12
  end
  object Colour: TColSel
    Left = 216
    Top = 8
    Width = 150
    NumColors = 20
  end
  object Bands: TNumIO
    Left = 216
    Top = 40
    Width = 60
    InputFormat = itInt
  end
  object Caption1: TLabel
    Left = 8
    Top = 136
    Caption = 'Bands:'
  end
  object Swap: TSpeedButton
    Left = 8
    Top = 160
    Width = 40
    Height = 40
  end
  object Quit: TBitBtn
    Left = 56
    Top = 160
    Width = 100
    Height = 30
    Caption = 'Quit'
  end
  object Choice: TRadioGroup
    Left = 8
    Top = 200
    Width = 180
    Height = 90
    Caption = 'Fill'
    Items = ( 'one' 'two' )
  end
  object Mode: TComboBox
    Left = 216
    Top = 72
    Width = 150
  end
end
)";

} // namespace

int main(int argc, char** argv) {
    TApplication application(nullptr);
    application.Initialize(argc, argv);
    try {
        TForm* form = CreateForm<TForm>(Layout);
        std::string classes;
        for (int i = 0; i < form->GetComponentCount(); ++i)
            classes += (i ? " " : "") + form->GetComponent(i)->ClassName();
        std::printf("%s read from its layout with %d components: %s\n",
                    form->GetCaption().c_str(), form->GetComponentCount(), classes.c_str());
        return form->GetComponentCount() == 8 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argc > 0 ? argv[0] : "qel-layout-example", e.what());
        return 1;
    }
}

// The demo window "Gradient Fill Example".
//
// The window is built from its stored layout (Maingf.layout, compiled into the
// program): a large gradient panel GFQuad that the controls drive, a
// decorative strip GradFill3, and the controls that choose fill type, grid,
// colours, band count and the flip of the end colours. Every reaction is one
// of the handlers below, bound to its event by name in the layout.
#pragma once

#include "components/colsel/Qel_Colsel.h"
#include "components/gradient/Qel_gradfl.h"
#include "components/numio/Qel_NumIO.h"
#include "toolkit/controls/BitBtn.h"
#include "toolkit/controls/ComboBox.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/RadioGroup.h"
#include "toolkit/controls/SpeedButton.h"

#include <string_view>

namespace qel {

class TFrmGrafFill : public TForm {
  public:
    explicit TFrmGrafFill(TComponent* AOwner);
    std::string ClassName() const override { return "TFrmGrafFill"; }

    TBitBtn* BButExit = nullptr;
    TLabel* Label1 = nullptr;
    TGradFill* GradFill3 = nullptr;
    TGradFill* GFQuad = nullptr;
    TLabel* Label3 = nullptr;
    TColSel* ColSel1 = nullptr;
    TColSel* ColSel2 = nullptr;
    TSpeedButton* SBToggleColors = nullptr;
    TRadioGroup* RGSelect = nullptr;
    TNumIO* NIONumColors = nullptr;
    TLabel* Label2 = nullptr;
    TComboBox* CBoxGridMode = nullptr;
    TColSel* CselGrid = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;

    void BButExitClick(TObject* Sender);
    void SBToggleColorsClick(TObject* Sender);
    void ColSel1Change(TObject* Sender);
    void ColSel2Change(TObject* Sender);
    void NIONumColorsChange(TObject* Sender);
    void CselGridChange(TObject* Sender);
    void CBoxGridModeChange(TObject* Sender);
    void RGSelectClick(TObject* Sender);
    void FormShow(TObject* Sender);

    // Connects the fields to the components the layout created.
    void Loaded() override;
};

// The application's main window, set when it is created.
extern TFrmGrafFill* FrmGrafFill;

// The window's stored layout.
std::string_view FrmGrafFillLayout();

class TApplication;

// Sets up the application object (unless the caller has) and creates the
// window from its layout as the main window (FrmGrafFill); the application
// owns it.
TFrmGrafFill* CreateGradientFillExample(TApplication& application);

// Sets up the application from main's command line, whose standard Qt options
// (-platform, -style, ...) Qt takes, creates the window and runs the message
// loop until the window closes. Returns the process exit status.
int RunGradientFillExample(int& argc, char** argv);

} // namespace qel

/*
 * Connects the form class to its stored layout and turns each control's event into a property
 * change on GFQuad. The constructor registers the handlers under the names a layout uses for them,
 * and Loaded later looks up the components by name and fills the pointers. The handlers use those
 * pointers unchecked, so they depend on Loaded having finished.
 */
#include "app/Maingf.h"

#include "toolkit/controls/Application.h"
#include "toolkit/streaming/PropertyRegistry.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace qel {

TFrmGrafFill* FrmGrafFill = nullptr;

namespace {

// The class is registered during static initialisation, as a side effect of initialising a
// constant that no code reads.
[[maybe_unused]] const bool registered =
    TClassBuilder<TFrmGrafFill>("TFrmGrafFill", "TForm").Register();

// The component the layout created under this name, of the expected class.
template <class T> T* Field(const TComponent& form, const std::string& name) {
    // The cast gives null for a missing name and for a component of another class, so both end in
    // the exception below.
    auto* component = dynamic_cast<T*>(form.FindComponent(name));
    if (!component)
        throw std::runtime_error("the window's layout has no " + name);
    return component;
}

// Rounds to the nearest integer, halves to the even neighbour, and converts
// to 32 bits. A value outside the 32-bit range, one too large even for 64 bits
// and NaN are all the range error.
int RoundToInt32(double value) {
    const double rounded = std::nearbyint(value);
    // The test is negated because comparisons with NaN are false, which sends NaN to the throw. It
    // comes before the cast, which is undefined out of range: 2147483647.4 rounds to 2147483647
    // and passes, 2147483647.5 rounds to 2147483648 and throws.
    if (!(rounded >= double(std::numeric_limits<std::int32_t>::min()) &&
          rounded <= double(std::numeric_limits<std::int32_t>::max())))
        throw ERangeError();
    return static_cast<int>(rounded);
}

} // namespace

TFrmGrafFill::TFrmGrafFill(TComponent* AOwner) : TForm(AOwner) {
    auto bind = [this](const char* name, void (TFrmGrafFill::*handler)(TObject*)) {
        // The event captures this, so it must not be called after the form is gone.
        RegisterMethod(
            name, TNotifyEvent([this, handler](TObject* sender) { (this->*handler)(sender); }));
    };
    bind("BButExitClick", &TFrmGrafFill::BButExitClick);
    bind("SBToggleColorsClick", &TFrmGrafFill::SBToggleColorsClick);
    bind("ColSel1Change", &TFrmGrafFill::ColSel1Change);
    bind("ColSel2Change", &TFrmGrafFill::ColSel2Change);
    bind("NIONumColorsChange", &TFrmGrafFill::NIONumColorsChange);
    bind("CselGridChange", &TFrmGrafFill::CselGridChange);
    bind("CBoxGridModeChange", &TFrmGrafFill::CBoxGridModeChange);
    bind("RGSelectClick", &TFrmGrafFill::RGSelectClick);
    bind("FormShow", &TFrmGrafFill::FormShow);
}

void TFrmGrafFill::Loaded() {
    BButExit = Field<TBitBtn>(*this, "BButExit");
    Label1 = Field<TLabel>(*this, "Label1");
    GradFill3 = Field<TGradFill>(*this, "GradFill3");
    GFQuad = Field<TGradFill>(*this, "GFQuad");
    Label3 = Field<TLabel>(*this, "Label3");
    ColSel1 = Field<TColSel>(*this, "ColSel1");
    ColSel2 = Field<TColSel>(*this, "ColSel2");
    SBToggleColors = Field<TSpeedButton>(*this, "SBToggleColors");
    RGSelect = Field<TRadioGroup>(*this, "RGSelect");
    NIONumColors = Field<TNumIO>(*this, "NIONumColors");
    Label2 = Field<TLabel>(*this, "Label2");
    CBoxGridMode = Field<TComboBox>(*this, "CBoxGridMode");
    CselGrid = Field<TColSel>(*this, "CselGrid");
    Label4 = Field<TLabel>(*this, "Label4");
    Label5 = Field<TLabel>(*this, "Label5");
    // The base class runs last, so whatever it does here finds the pointers set.
    TForm::Loaded();
}

void TFrmGrafFill::BButExitClick(TObject*) {
    Close();
}

void TFrmGrafFill::SBToggleColorsClick(TObject*) {
    GFQuad->SetColorFlipped(!GFQuad->GetColorFlipped());
    // The selectors raise nothing when assigned, so the panel is not touched again.
    const TColor first = ColSel1->GetSelColor();
    const TColor second = ColSel2->GetSelColor();
    ColSel1->SetSelColor(second);
    ColSel2->SetSelColor(first);
}

void TFrmGrafFill::ColSel1Change(TObject*) {
    GFQuad->SetColorFirst(ColSel1->GetSelColor());
}

void TFrmGrafFill::ColSel2Change(TObject*) {
    GFQuad->SetColorLast(ColSel2->GetSelColor());
}

void TFrmGrafFill::NIONumColorsChange(TObject*) {
    // A value out of range throws before the setter is reached, so the panel keeps its band count.
    GFQuad->SetNrColors(RoundToInt32(NIONumColors->GetValue()));
}

void TFrmGrafFill::CselGridChange(TObject*) {
    GFQuad->SetGridColor(CselGrid->GetSelColor());
}

void TFrmGrafFill::CBoxGridModeChange(TObject*) {
    // The index is cast directly, so the items must stay in the order of TGridMode's values.
    GFQuad->SetGridMode(static_cast<TGridMode>(CBoxGridMode->GetItemIndex()));
}

void TFrmGrafFill::RGSelectClick(TObject*) {
    // The radio items must likewise follow TGradType's order.
    GFQuad->SetFillType(static_cast<TGradType>(RGSelect->GetItemIndex()));
}

void TFrmGrafFill::FormShow(TObject*) {
    CBoxGridMode->SetItemIndex(0);
}

} // namespace qel

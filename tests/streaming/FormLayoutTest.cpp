// Reading real forms of the toolkit from layouts, under the offscreen platform.
#include "toolkit/controls/Application.h"
#include "toolkit/controls/ComboBox.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/controls/GraphicControl.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/RadioGroup.h"
#include "toolkit/streaming/FormLoading.h"
#include "toolkit/streaming/LayoutWriter.h"
#include "toolkit/streaming/PropertyRegistry.h"

#include <gtest/gtest.h>

#include <memory>

namespace qel {
namespace {

// A form whose two handlers only count their calls, so a test can tell an event that was bound
// from one that was raised. The constructor registers them under the names that layouts use, which
// has to happen before a layout is read into the form: an event line naming an unregistered
// handler is refused. The lambdas capture this, so each form counts for itself.
class TSmallForm : public TForm {
  public:
    explicit TSmallForm(TComponent* AOwner) : TForm(AOwner) {
        RegisterMethod("BoxChange", TNotifyEvent([this](TObject*) { ++changes; }));
        RegisterMethod("SmallShow", TNotifyEvent([this](TObject*) { ++shows; }));
    }
    std::string ClassName() const override { return "TSmallForm"; }
    int changes = 0;
    int shows = 0;
};

// A graphic control that publishes its hint settings.
class THintMark : public TGraphicControl {
  public:
    using TGraphicControl::TGraphicControl;
    std::string ClassName() const override { return "THintMark"; }
};

// The lambda is called on the spot, during static initialization, so both classes are registered
// before main starts and before any test reads a layout that names them.
const bool registered = [] {
    // ParentShowHint is declared ahead of ShowHint, and the writer keeps declaration order. Its
    // default of true means that only False is written out.
    TClassBuilder<THintMark>("THintMark", "TGraphicControl")
        .Boolean("ParentShowHint", &THintMark::GetParentShowHint, &THintMark::SetParentShowHint,
                 true)
        .ShowHint()
        .Register();
    // No property is added for TSmallForm itself; those in the layouts below come from what is
    // registered for TForm and its bases. The handlers are not part of this registration, as they
    // belong to each instance.
    return TClassBuilder<TSmallForm>("TSmallForm", "TForm", false).Register();
}();

// Label1 has Font lines of its own and Box has none, which lets the tests compare an own font with
// one taken from the form. OnShow and OnChange name the two handlers that TSmallForm registers.
const char* const smallLayout = R"(object Small: TSmallForm
  Left = 423
  Top = 273
  Caption = 'Small form'
  BorderStyle = bsDialog
  ClientHeight = 120
  ClientWidth = 240
  Font.Color = clBlack
  Font.Height = -13
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Scaled = False
  PixelsPerInch = 120
  TextHeight = 16
  OnShow = SmallShow
  object Label1: TLabel
    Left = 8
    Top = 8
    Caption = 'Qel'
    Font.Color = clNavy
    Font.Height = -20
    Font.Name = 'Times New Roman'
    Font.Style = [fsBold, fsItalic]
    Transparent = True
  end
  object Box: TComboBox
    Left = 8
    Top = 40
    Width = 161
    Height = 24
    TabOrder = 0
    Style = csDropDownList
    ItemHeight = 16
    Items = (
      'None'
      'Horizontal'
      'Both')
    OnChange = BoxChange
  end
end
)";

// The application object lives from before the first test to after the last,
// within main: Qt must not be torn down by static destructors.
class TApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        app_ = std::make_unique<TApplication>(nullptr);
        app_->Initialize();
    }
    // GoogleTest owns the environment and deletes it only along with its own static state, after
    // main. Resetting the pointer here is therefore what ends the application in time.
    void TearDown() override { app_.reset(); }

  private:
    std::unique_ptr<TApplication> app_;
};

// AddGlobalTestEnvironment takes ownership, so the object must not be deleted here. The variable
// exists to have the call made during static initialization, before the tests run.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new TApplicationEnvironment);

using FormLayoutTest = ::testing::Test;

// Checks that the values arrive, that the components stand in the order of the text, and that
// events are bound without being raised.
TEST_F(FormLayoutTest, ReadsASmallFormWithALabelAndAComboBox) {
    TSmallForm form(nullptr);
    ReadLayout(form, smallLayout);

    EXPECT_EQ(form.GetName(), "Small");
    EXPECT_EQ(form.GetCaption(), "Small form");
    EXPECT_EQ(form.GetBorderStyle(), bsDialog);
    EXPECT_EQ(form.GetClientWidth(), 240);
    EXPECT_EQ(form.GetClientHeight(), 120);
    EXPECT_EQ(form.GetFont().GetHeight(), -13);
    EXPECT_FALSE(form.GetScaled());
    // An ASSERT, because the calls of GetComponent below need both indexes to exist.
    ASSERT_EQ(form.GetComponentCount(), 2);

    auto* label = dynamic_cast<TLabel*>(form.GetComponent(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetParent(), &form);
    EXPECT_EQ(label->GetCaption(), "Qel");
    EXPECT_TRUE(label->GetTransparent());
    // The layout has no ParentFont line: setting Label1's own Font values is what turned it off.
    EXPECT_FALSE(label->GetParentFont());
    EXPECT_EQ(label->GetFont().GetName(), "Times New Roman");
    EXPECT_EQ(label->GetFont().GetColor(), clNavy);

    auto* box = dynamic_cast<TComboBox*>(form.GetComponent(1));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetParent(), &form);
    // Box has no Font line, so it still follows the form and reports the form's font name.
    EXPECT_TRUE(box->GetParentFont());
    EXPECT_EQ(box->GetFont().GetName(), "MS Sans Serif");
    EXPECT_EQ(box->GetStyle(), csDropDownList);
    EXPECT_EQ(box->GetItems().Strings(), (std::vector<std::string>{"None", "Horizontal", "Both"}));
    // The layout has no ItemIndex line, and filling in three items selects none of them.
    EXPECT_EQ(box->GetItemIndex(), -1);

    // Bound, but nothing ran while loading, and an assignment raises nothing.
    EXPECT_EQ(form.changes, 0);
    EXPECT_EQ(form.shows, 0);
    box->SetItemIndex(2);
    EXPECT_EQ(form.changes, 0);
    ASSERT_TRUE(box->OnChange);
    // Calling the event by hand shows that the name BoxChange led to this form's counter, which
    // goes from 0 to 1.
    box->OnChange(box);
    EXPECT_EQ(form.changes, 1);
}

// The comparison at the end is between two written texts, not with smallLayout: writing, reading
// and writing again must change nothing.
TEST_F(FormLayoutTest, AWrittenFormReadsBackToTheSameText) {
    TSmallForm form(nullptr);
    ReadLayout(form, smallLayout);
    // With a start position of 0, rfind can match only at the very beginning, so the check below
    // is a "starts with" test that does not search the rest of the text.
    const std::string written = WriteLayout(form);
    // A form stores its client size, not its frame size, which the platform decides.
    EXPECT_EQ(written.rfind("object Small: TSmallForm\n  Left = 423\n  Top = 273\n"
                            "  Caption = 'Small form'\n",
                            0),
              0u)
        << written;
    // A control following its parent's font stores none of it.
    EXPECT_NE(written.find("    Font.Name = 'Times New Roman'\n"), std::string::npos);
    // Both searches lead to the head of the Box object, so equal positions mean that its
    // properties follow in just this order, with no Font line between them.
    EXPECT_EQ(written.find("object Box: TComboBox\n    Left = 8\n    Top = 40\n    Width = 161\n"
                           "    Height = 24\n    TabOrder = 0\n    Style = csDropDownList\n"),
              written.find("object Box: TComboBox"));

    // A fresh form is needed, since the names Label1 and Box are already taken in the first one
    // and a repeated name is refused.
    TSmallForm again(nullptr);
    ReadLayout(again, written);
    EXPECT_EQ(WriteLayout(again), written);
}

TEST_F(FormLayoutTest, ShowHintIsStoredOnlyWhereItReadsBack) {
    // Setting ShowHint clears ParentShowHint, so a ShowHint written while
    // ParentShowHint holds would come back as another state.
    TSmallForm form(nullptr);
    // Plain sets neither property. Own sets only ShowHint, which clears its ParentShowHint as a
    // side effect.
    ReadLayout(form, "object TSmallForm\n  ClientHeight = 50\n  ClientWidth = 60\n"
                     "  object Plain: THintMark\n  end\n"
                     "  object Own: THintMark\n    ShowHint = False\n  end\nend\n");
    const std::string written = WriteLayout(form);
    // The match runs through to "end", so it also proves that no hint property follows Height. The
    // zero bounds are written all the same.
    EXPECT_NE(written.find("object Plain: THintMark\n    Left = 0\n    Top = 0\n    Width = 0\n"
                           "    Height = 0\n  end\n"),
              std::string::npos)
        << written;
    // The layout never mentioned ParentShowHint for Own; its False here comes from setting
    // ShowHint. On reading back, both lines lead to the same state.
    EXPECT_NE(written.find("    ParentShowHint = False\n    ShowHint = False\n"), std::string::npos)
        << written;
    TSmallForm again(nullptr);
    ReadLayout(again, written);
    EXPECT_EQ(WriteLayout(again), written);
}

TEST_F(FormLayoutTest, ControlsSitOnTheEnclosingWindowedControl) {
    TSmallForm form(nullptr);
    ReadLayout(form, "object TSmallForm\n  object Group: TRadioGroup\n"
                     "    object Inner: TLabel\n    end\n  end\nend\n");
    auto* group = dynamic_cast<TRadioGroup*>(form.FindComponent("Group"));
    auto* inner = dynamic_cast<TLabel*>(form.FindComponent("Inner"));
    ASSERT_TRUE(group && inner);
    // Nesting decides the parent, not the owner. Inner belongs to the form, which is why the
    // form's FindComponent finds it although it sits on the group.
    EXPECT_EQ(inner->GetOwner(), &form);
    EXPECT_EQ(inner->GetParent(), group);
    EXPECT_NE(WriteLayout(form).find("  object Group: TRadioGroup\n    Left"), std::string::npos);
    // The four spaces matter: they show Inner written inside Group and not beside it, so the
    // nesting survives a round trip.
    EXPECT_NE(WriteLayout(form).find("    object Inner: TLabel\n"), std::string::npos);

    TSmallForm bad(nullptr);
    try {
        ReadLayout(bad, "object TSmallForm\n  object L: TLabel\n    object M: TLabel\n"
                        "    end\n  end\nend\n");
        FAIL();
    } catch (const ELayoutError& e) {
        EXPECT_STREQ(e.what(),
                     "layout line 3: TLabel cannot hold controls, so it cannot hold TLabel");
    }
    // L is valid by itself, yet it must be gone from both the owned components and the controls
    // placed on the form.
    EXPECT_EQ(bad.GetComponentCount(), 0);
    EXPECT_EQ(bad.GetControlCount(), 0);
}

TEST_F(FormLayoutTest, ALabelNamesItsFocusControlWhichMayComeLater) {
    // Caption1 refers to Count before Count is declared, so the name can be resolved only once the
    // later objects are known.
    const char* const layout = R"(object Named: TSmallForm
  object Caption1: TLabel
    Left = 0
    Top = 0
    Width = 0
    Height = 0
    Caption = 'No. of &colors:'
    FocusControl = Count
  end
  object Count: TEdit
    Left = 0
    Top = 0
    Width = 0
    Height = 0
    AccessibleDescription = 'Bands between the two colours'
  end
  object Grid: TEdit
    Left = 0
    Top = 0
    Width = 0
    Height = 0
    AccessibleName = 'Grid width'
  end
end
)";
    TSmallForm form(nullptr);
    ReadLayout(form, layout);
    auto* label = dynamic_cast<TLabel*>(form.FindComponent("Caption1"));
    auto* count = dynamic_cast<TEdit*>(form.FindComponent("Count"));
    ASSERT_TRUE(label && count);
    EXPECT_EQ(label->GetFocusControl(), count);
    // The caption names the control, without the mnemonic's marker.
    EXPECT_EQ(count->AccessibleNameText(), "No. of colors:");
    EXPECT_EQ(count->AccessibleDescriptionText(), "Bands between the two colours");
    const std::string written = WriteLayout(form);
    // The stored caption keeps its "&"; only the accessible name drops it. The reference is
    // written as a bare name without quotes, the form in which the reader accepts it.
    EXPECT_NE(written.find("    Caption = 'No. of &colors:'\n    FocusControl = Count\n"),
              std::string::npos)
        << written;
    TSmallForm again(nullptr);
    ReadLayout(again, written);
    EXPECT_EQ(WriteLayout(again), written);

    // A name of its own wins over the label's; a destroyed control unlinks itself.
    label->SetFocusControl(dynamic_cast<TEdit*>(form.FindComponent("Grid")));
    EXPECT_EQ(label->GetFocusControl()->AccessibleNameText(), "Grid width");
    // Count has no AccessibleName, and no label points at it any more, so nothing is left to name
    // it.
    EXPECT_EQ(count->AccessibleNameText(), "");
    // This destroys Grid while the label still refers to it. The label has to drop its pointer, or
    // the next two checks would use a dead object.
    delete label->GetFocusControl();
    EXPECT_EQ(label->GetFocusControl(), nullptr);
    // An empty reference is not written at all.
    EXPECT_EQ(WriteLayout(form).find("FocusControl"), std::string::npos);
}

TEST_F(FormLayoutTest, AReferenceToAMissingOrUnfitComponentIsRefusedWithItsLine) {
    struct Case {
        const char* layout;
        const char* message;
    } cases[] = {
        {"object TSmallForm\n  object L: TLabel\n    FocusControl = Nobody\n  end\nend\n",
         "layout line 3: FocusControl: no component named 'Nobody'"},
        {"object TSmallForm\n  object L: TLabel\n    FocusControl = M\n  end\n"
         "  object M: TLabel\n  end\nend\n",
         "layout line 3: FocusControl: 'M' cannot be referred to here"},
        {"object TSmallForm\n  object L: TLabel\n    FocusControl = 'M'\n  end\nend\n",
         "layout line 3: FocusControl: a component's name is expected"},
    };
    for (const Case& c : cases) {
        // The cases share the lines below, so the trace adds the layout at fault to a failure's
        // message.
        SCOPED_TRACE(c.layout);
        TSmallForm form(nullptr);
        try {
            ReadLayout(form, c.layout);
            // ADD_FAILURE, unlike FAIL, does not leave the function, so the remaining cases still
            // run.
            ADD_FAILURE() << "read";
        } catch (const ELayoutError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(form.GetComponentCount(), 0);
    }
}

TEST_F(FormLayoutTest, CreateFormMakesTheFirstFormTheMainFormAndLeavesNoFormOnFailure) {
    const int before = Application->GetComponentCount();
    // Caption expects a string, so the 7 is refused once there is a form to read into. The count
    // must then be back where it was, which shows that the application does not keep the half-read
    // form.
    EXPECT_THROW(CreateForm<TSmallForm>("object TSmallForm\n  Caption = 7\nend\n"), ELayoutError);
    EXPECT_EQ(Application->GetComponentCount(), before);

    TForm* previous = Application->GetMainForm();
    // The place of main form is emptied first, so the outcome does not depend on whether one was
    // set earlier.
    Application->SetMainForm(nullptr);
    TSmallForm* first = CreateForm<TSmallForm>(smallLayout);
    TSmallForm* second = CreateForm<TSmallForm>("object TSmallForm\nend\n");
    EXPECT_EQ(first->GetOwner(), Application);
    EXPECT_EQ(Application->GetMainForm(), first);
    EXPECT_NE(Application->GetMainForm(), second);
    // The earlier main form is put back before first is deleted, so the application is not left to
    // deal with the loss of its main form here.
    Application->SetMainForm(previous);
    delete second;
    delete first;
}

} // namespace
} // namespace qel

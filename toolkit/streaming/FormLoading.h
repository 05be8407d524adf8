/// @file
/// Creating a form from its stored layout.
///
/// @code
/// auto* form = qel::CreateForm<TFrmGrafFill>(layoutText);
/// @endcode
///
/// constructs the form owned by the application object, reads the layout into
/// it and, when the application has no main form yet, makes it the main form.
/// A bad layout throws ELayoutError and leaves no form behind.
#pragma once

#include "toolkit/controls/Application.h"
#include "toolkit/controls/Form.h"
#include "toolkit/streaming/LayoutReader.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace qel {

/// Creates a form of class F from its stored layout and returns it; the
/// application object owns it and destroys it with itself.
///
/// F derives from TForm, is constructible from its owner, and is registered
/// under its ClassName (TClassBuilder), which the layout's outermost object
/// names. F's constructor registers the handlers the layout binds
/// (TComponent::RegisterMethod); the form's Loaded runs after every component
/// exists (see ReadLayout). The first form created becomes the main form, whose
/// closing ends TApplication::Run. The form is not shown: Run shows the main form.
///
/// @code
/// class TMyForm : public TForm {
///   public:
///     explicit TMyForm(TComponent* AOwner) : TForm(AOwner) {
///         RegisterMethod("QuitClick", TNotifyEvent([this](TObject*) { Close(); }));
///     }
///     std::string ClassName() const override { return "TMyForm"; }
/// };
/// static const bool registered = TClassBuilder<TMyForm>("TMyForm", "TForm").Register();
///
/// constexpr const char* layout = R"(object MyForm: TMyForm
///   Caption = 'Hello'
///   ClientWidth = 200
///   ClientHeight = 80
///   object Quit: TBitBtn
///     Left = 60
///     Top = 24
///     Width = 80
///     Height = 30
///     Caption = 'Quit'
///     OnClick = QuitClick
///   end
/// end
/// )";
///
/// int main(int argc, char** argv) {
///     TApplication application(nullptr);
///     application.Initialize(argc, argv);
///     CreateForm<TMyForm>(layout); // throws ELayoutError naming the line
///     application.Run();
/// }
/// @endcode
///
/// Throws std::logic_error when there is no application object, and
/// ELayoutError for a bad layout, which then leaves no form behind (the main
/// form stays as it was).
template <class F> F* CreateForm(std::string_view layout) {
    static_assert(std::is_base_of_v<TForm, F>, "CreateForm creates forms");
    if (!Application)
        throw std::logic_error("CreateForm needs an application object");
    auto form = std::make_unique<F>(Application);
    ReadLayout(*form, layout);
    if (!Application->GetMainForm())
        Application->SetMainForm(form.get());
    return form.release();
}

} // namespace qel

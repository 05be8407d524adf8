// Creating a form from its stored layout.
//
//   auto* form = qel::CreateForm<TFrmGrafFill>(layoutText);
//
// constructs the form owned by the application object, reads the layout into
// it and, when the application has no main form yet, makes it the main form.
// A bad layout throws ELayoutError and leaves no form behind.
#pragma once

#include "toolkit/controls/Application.h"
#include "toolkit/controls/Form.h"
#include "toolkit/streaming/LayoutReader.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace qel {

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

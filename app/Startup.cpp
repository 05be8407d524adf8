#include "app/Maingf.h"

#include "toolkit/controls/Application.h"
#include "toolkit/streaming/FormLoading.h"

namespace qel {

int RunGradientFillExample() {
    TApplication application(nullptr);
    application.Initialize();
    application.SetTitle("Gradient Fill Example");
    FrmGrafFill = CreateForm<TFrmGrafFill>(FrmGrafFillLayout());
    application.Run();
    FrmGrafFill = nullptr;
    return 0;
}

} // namespace qel

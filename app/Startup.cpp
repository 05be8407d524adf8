/*
 * Start-up runs in a fixed order: initialise the application, create the window, then run the
 * loop.
 */
#include "app/Maingf.h"

#include "toolkit/controls/Application.h"
#include "toolkit/streaming/FormLoading.h"

namespace qel {

TFrmGrafFill* CreateGradientFillExample(TApplication& application) {
    application.Initialize();
    application.SetTitle("Gradient Fill Example");
    FrmGrafFill = CreateForm<TFrmGrafFill>(FrmGrafFillLayout());
    return FrmGrafFill;
}

int RunGradientFillExample(int& argc, char** argv) {
    TApplication application(nullptr);
    application.Initialize(argc, argv);
    CreateGradientFillExample(application);
    application.Run();
    // The application owns the window and is destroyed on return, which would leave this pointer
    // dangling.
    FrmGrafFill = nullptr;
    return 0;
}

} // namespace qel

// Places a gradient panel, a colour selector and a numeric field on a form
// built in code, wires them together, and checks that they work: picking a
// colour and typing a band count repaint the panel with the new values.
#include <qel/components/colsel/Qel_Colsel.h>
#include <qel/components/gradient/Qel_gradfl.h>
#include <qel/components/numio/Qel_NumIO.h>
#include <qel/toolkit/controls/Application.h>
#include <qel/toolkit/controls/Form.h>
#include <qel/toolkit/graphics/Bitmap.h>

#include <cstdio>

using namespace qel;

int main(int argc, char** argv) {
    TApplication application(nullptr);
    application.Initialize(argc, argv);

    auto* form = new TForm(&application);
    form->SetCaption("Qel example");
    form->SetClientWidth(320);
    form->SetClientHeight(240);

    auto* panel = new TGradFill(form);
    panel->SetParent(form);
    panel->SetBounds(8, 40, 304, 192);
    panel->SetFillType(gtRadial);

    auto* colour = new TColSel(form);
    colour->SetParent(form);
    colour->SetBounds(8, 8, 150, 22);
    colour->SetNumColors(20);
    colour->OnChange = [&](TObject*) { panel->SetColorFirst(colour->GetSelColor()); };

    auto* bands = new TNumIO(form);
    bands->SetParent(form);
    bands->SetBounds(170, 8, 60, 24);
    bands->SetInputFormat(itInt);
    bands->SetRangeHigh(255);
    bands->OnChange = [&](TObject*) { panel->SetNrColors(int(bands->GetValue())); };

    form->Show();
    application.ProcessMessages();

    colour->SetSelColor(clNavy);
    panel->SetColorFirst(colour->GetSelColor());
    bands->SetText("8");

    TBitmap image;
    image.SetSize(panel->GetWidth(), panel->GetHeight());
    panel->DrawGradient(image);
    const bool ok =
        panel->GetNrColors() == 8 && panel->GetColorFirst() == clNavy &&
        image.GetCanvas().GetPixel(panel->GetWidth() / 2, panel->GetHeight() - 1) == clNavy;
    std::printf("Example: panel with %d bands from colour $%06X: %s\n", panel->GetNrColors(),
                unsigned(panel->GetColorFirst()), ok ? "as expected" : "WRONG");
    return ok ? 0 : 1;
}

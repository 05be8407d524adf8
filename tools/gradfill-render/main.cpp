// gradfill-render: renders one gradient panel to an image file, with no
// display and no windowing system (no application object is created, and the
// panel draws no text).
//
// Exit status 0 when the file is complete; 2 with one line on standard error,
// and no file written, for any bad argument or an unwritable file.
#include "components/gradient/Qel_gradfl.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/streaming/PropertyRegistry.h"
#include "tools/gradfill-render/ImageOutput.h"
#include "tools/gradfill-render/RenderArguments.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

using namespace qel;

namespace {

constexpr int UsageFailure = 2;

void PrintUsage(std::ostream& out) {
    out << "Usage: gradfill-render [NAME=VALUE ...] -o FILE\n"
           "       gradfill-render --help\n"
           "\n"
           "Renders a gradient panel to FILE: binary PPM (P6) when FILE ends in .ppm,\n"
           "PNG otherwise. The assignments are applied in the order given to a new\n"
           "panel (121 x 121 pixels, 16 horizontal bands from clMaroon to clYellow,\n"
           "no grid, no frame); anything not given keeps that value.\n"
           "\n"
           "NAME is one of:";
    for (const char* name : render::SettableNames())
        out << ' ' << name;
    out << "\n"
           "VALUE is written as in a stored layout: an identifier (clYellow, gtRadial,\n"
           "gmBoth, fsRaised, True, False), a decimal integer (negative allowed), or a\n"
           "hexadecimal integer ($00FFFF or 0x00FFFF).\n"
           "\n"
           "Example: gradfill-render Width=337 Height=273 FillType=gtRadial NrColors=32 \\\n"
           "             ColorFirst=clYellow ColorLast=clFuchsia -o radial.png\n"
           "\n"
           "Exit status: 0 when FILE is complete; 2 for a bad argument or an\n"
           "unwritable FILE, with no file written.\n";
}

void Apply(TGradFill& fill, const render::TAssignment& assignment) {
    const TClassInfo* info = TClassRegistry::Of(fill);
    const TPropertyInfo* property = info ? info->FindProperty(assignment.name) : nullptr;
    if (!property)
        throw render::EUsageError("property " + assignment.name + " is not registered");
    try {
        property->Apply(fill, assignment.value, nullptr);
    } catch (const EPropertyError& e) {
        throw render::EUsageError(std::string("bad value for ") + e.what());
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        const render::TRenderArguments parsed = render::ParseRenderArguments(args);
        if (parsed.help) {
            PrintUsage(std::cout);
            return 0;
        }
        TGradFill fill(nullptr);
        for (const render::TAssignment& assignment : parsed.assignments)
            Apply(fill, assignment);

        // The image as Paint copies it onto the control.
        TBitmap bitmap;
        bitmap.SetWidth(fill.GetWidth());
        bitmap.SetHeight(fill.GetHeight());
        fill.DrawGradient(bitmap);
        render::WriteImageFile(bitmap, parsed.output);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "gradfill-render: " << e.what() << '\n';
        return UsageFailure;
    }
}

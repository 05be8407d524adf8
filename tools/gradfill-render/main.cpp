// gradfill-render: renders one gradient panel to an image file, with no
// display and no windowing system (no application object is created, and the
// panel draws no text).
//
// Exit status 0 when the image is complete; 2 with one line on standard
// error, and no file written, for any bad argument or an unwritable file.
#include "components/gradient/Qel_gradfl.h"
#include "qel/Version.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/streaming/PropertyRegistry.h"
#include "tools/gradfill-render/ImageOutput.h"
#include "tools/gradfill-render/PrintableText.h"
#include "tools/gradfill-render/PropertyList.h"
#include "tools/gradfill-render/RenderArguments.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

using namespace qel;

namespace {

// Returned for every std::exception that reaches main, so a failed write ends with the same status
// as a bad argument.
constexpr int UsageFailure = 2;

// Only the NAME list is generated, from SettableNames(). The defaults, the enumerators, the PNG
// limit and the exit status are literal text, so a change to any of them has to be made here as
// well.
void PrintUsage(std::ostream& out) {
    out << "Usage: gradfill-render [NAME=VALUE ...] -o FILE\n"
           "       gradfill-render [NAME=VALUE ...] --format png|ppm -o FILE\n"
           "       gradfill-render --help | --version | --list\n"
           "\n"
           "Renders a gradient panel to FILE. The assignments are applied in the order\n"
           "given to a new panel (121 x 121 pixels, 16 horizontal bands from clMaroon to\n"
           "clYellow, no grid, no frame); anything not given keeps that value.\n"
           "\n"
           "NAME is one of:";
    // Each name brings its own leading space, to follow the colon that ends the text above; the
    // next literal opens with the line break that closes the list.
    for (const char* name : render::SettableNames())
        out << ' ' << name;
    out << "\n"
           "(--list shows each with its type, default and values).\n"
           "VALUE is written as in a stored layout: an identifier (clYellow, gtRadial,\n"
           "gmBoth, fsRaised, True, False), a decimal integer (negative allowed), or a\n"
           "hexadecimal integer. A colour is also a number, $00BBGGRR or 0x00BBGGRR\n"
           "(blue in the high byte, as stored), or #RRGGBB (red first, as on the web):\n"
           "ColorFirst=#FF0000, ColorFirst=$0000FF and ColorFirst=clRed are the same.\n"
           "FillType, FrameStyle and GridMode take their names only, not numbers.\n"
           "\n"
           "FILE is written as binary PPM (P6) when its name ends in .ppm and as PNG\n"
           "when it ends in .png (in any case); other names are refused. A name without\n"
           "an ending (/dev/null, a FIFO) needs --format. FILE - is standard output,\n"
           "PNG unless --format ppm is given. A symbolic link is followed and its target\n"
           "written; a regular file is replaced only once the new image is complete,\n"
           "and keeps its permissions; a read-only file is refused; a FIFO or a device\n"
           "is written in place. PNG images are at most 1000000 x 1000000 pixels.\n"
           "\n"
           "  --format png|ppm  the image format (must agree with FILE's ending)\n"
           "  --list            the settable properties, their types, defaults and values\n"
           "  --version         the program's name and version\n"
           "  --help            this text\n"
           "\n"
           "Example: gradfill-render Width=337 Height=273 FillType=gtRadial NrColors=32 \\\n"
           "             ColorFirst=clYellow ColorLast=clFuchsia -o radial.png\n"
           "\n"
           "Exit status: 0 when the image is complete; 2 for a bad argument or an\n"
           "unwritable FILE, with one line on standard error and no file written.\n";
}

// Sets one property through its registered description. An EPropertyError is rethrown as
// EUsageError with "bad value for " before its text; any other exception passes through unchanged
// to main.
void Apply(TGradFill& fill, const render::TAssignment& assignment) {
    try {
        render::SettableProperty(assignment.name).Apply(fill, assignment.value, nullptr);
    } catch (const EPropertyError& e) {
        throw render::EUsageError(std::string("bad value for ") + e.what());
    }
}

} // namespace

int main(int argc, char** argv) {
    // A closed pipe on -o - is then a write error, reported as any other,
    // rather than an end without a word.
    std::signal(SIGPIPE, SIG_IGN);
    // The copying of the arguments, the parsing, the drawing and the writing all run inside this
    // block, so that a std::exception from any of them becomes one line on standard error.
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        const render::TRenderArguments parsed = render::ParseRenderArguments(args);
        // The three informational modes return from within the switch. Only Render breaks out of
        // it, so no panel is created for the others.
        switch (parsed.mode) {
        case render::TRenderMode::Help:
            PrintUsage(std::cout);
            return 0;
        case render::TRenderMode::Version:
            std::cout << "gradfill-render " << QEL_VERSION_STRING << '\n';
            return 0;
        case render::TRenderMode::List:
            render::PrintPropertyList(std::cout);
            return 0;
        case render::TRenderMode::Render:
            break;
        }
        // The panel has no owner and ends with this block. It starts with the component's own
        // defaults, which stand for whatever the command line leaves out.
        TGradFill fill(nullptr);
        // Command-line order is kept, as the usage text promises. The first assignment that throws
        // ends the run before WriteImageFile is reached.
        for (const render::TAssignment& assignment : parsed.assignments)
            Apply(fill, assignment);

        // The image as Paint copies it onto the control.
        TBitmap bitmap;
        // The size is read only now because Width and Height are themselves assignments: Width=337
        // Height=273 gives a bitmap of 337 x 273 pixels.
        bitmap.SetWidth(fill.GetWidth());
        bitmap.SetHeight(fill.GetHeight());
        // The whole image is drawn in memory before the output is touched, so a failure up to here
        // leaves FILE as it was.
        fill.DrawGradient(bitmap);
        // Status 0 depends on this call coming back without an exception.
        render::WriteImageFile(bitmap, parsed.output, parsed.format);
        return 0;
    } catch (const std::exception& e) {
        // The message can quote an argument as it was typed, so it goes through Printable before
        // it is written out.
        std::cerr << "gradfill-render: " << render::Printable(e.what()) << '\n';
        return UsageFailure;
    }
}

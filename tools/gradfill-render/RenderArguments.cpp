#include "tools/gradfill-render/RenderArguments.h"

#include "toolkit/streaming/LayoutError.h"
#include "toolkit/streaming/internal/LayoutParser.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qel::render {

namespace {

constexpr std::array<const char*, 10> settable = {
    "Width",    "Height",     "ColorFlipped", "ColorFirst", "ColorLast",
    "FillType", "FrameStyle", "GridColor",    "GridMode",   "NrColors"};

bool IsSettable(std::string_view name) {
    return std::any_of(settable.begin(), settable.end(),
                       [&](const char* known) { return name == known; });
}

std::string KnownNames() {
    std::string list;
    for (const char* name : settable)
        list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

TAssignment ParseAssignment(const std::string& arg) {
    const auto eq = arg.find('=');
    if (eq == std::string::npos)
        throw EUsageError("unexpected argument '" + arg + "' (expected NAME=VALUE or -o FILE)");
    TAssignment a;
    a.name = arg.substr(0, eq);
    if (!IsSettable(a.name))
        throw EUsageError("unknown property '" + a.name + "' (known: " + KnownNames() + ")");
    const std::string text = arg.substr(eq + 1);
    try {
        a.value = ParseLayoutValue(text);
    } catch (const ELayoutError& e) {
        throw EUsageError("bad value '" + text + "' for " + a.name + ": " + e.GetDetail());
    }
    return a;
}

} // namespace

std::span<const char* const> SettableNames() {
    return settable;
}

TRenderArguments ParseRenderArguments(std::span<const std::string> args) {
    TRenderArguments parsed;
    bool haveOutput = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else if (arg == "-o") {
            if (i + 1 == args.size())
                throw EUsageError("-o needs a FILE");
            if (haveOutput)
                throw EUsageError("-o given more than once");
            parsed.output = args[++i];
            haveOutput = true;
        } else if (!arg.empty() && arg[0] == '-') {
            throw EUsageError("unknown option '" + arg + "'");
        } else {
            parsed.assignments.push_back(ParseAssignment(arg));
        }
    }
    if (!parsed.help && !haveOutput)
        throw EUsageError("missing -o FILE");
    if (!parsed.help && parsed.output.empty())
        throw EUsageError("-o needs a non-empty FILE");
    return parsed;
}

} // namespace qel::render

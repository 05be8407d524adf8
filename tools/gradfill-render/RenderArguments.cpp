/*
 * Turns the command-line arguments into a TRenderArguments or throws EUsageError.
 * ParseRenderArguments walks the arguments once, handling options itself and passing the rest to
 * ParseAssignment, which checks the name against the settable list and has ParseValue parse the
 * value and validate it with the registered property. The output name and format are settled after
 * the loop, since -o and --format may come in either order.
 */
#include "tools/gradfill-render/RenderArguments.h"

#include "components/gradient/Qel_gradfl.h"
#include "toolkit/streaming/EnumNames.h"
#include "toolkit/streaming/LayoutError.h"
#include "toolkit/streaming/internal/LayoutFormatter.h"
#include "toolkit/streaming/internal/LayoutParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>

namespace qel::render {

namespace {

constexpr std::array<const char*, 10> settable = {
    "Width",    "Height",     "ColorFlipped", "ColorFirst", "ColorLast",
    "FillType", "FrameStyle", "GridColor",    "GridMode",   "NrColors"};

// Compares whole names with case significant, so "width" is not settable.
bool IsSettable(std::string_view name) {
    return std::any_of(settable.begin(), settable.end(),
                       [&](const char* known) { return name == known; });
}

// #RRGGBB, red first; the stored layouts' $00BBGGRR is the other way round.
TLayoutValue WebColor(const std::string& text, const std::string& property) {
    const auto refuse = [&] {
        return EUsageError("bad value '" + text + "' for " + property +
                           ": expected #RRGGBB with six hexadecimal digits");
    };
    if (text.size() != 7 || !std::all_of(text.begin() + 1, text.end(), [](unsigned char c) {
            return std::isxdigit(c) != 0;
        }))
        throw refuse();
    std::uint8_t rgb[3];
    // Each pass reads two digits: k = 1 takes characters 3 and 4, so "#FF8000" gives 255, 128, 0.
    // The from_chars results need no check because the length and digits were tested above.
    for (int k = 0; k < 3; ++k)
        std::from_chars(text.data() + 1 + 2 * k, text.data() + 3 + 2 * k, rgb[k], 16);
    return TLayoutValue::Hex(PackRGB(rgb[0], rgb[1], rgb[2]));
}

TLayoutValue ParseValue(const std::string& text, const TPropertyInfo& property) {
    const std::string& name = property.GetName();
    const TPropertyType& type = property.GetType();
    // Must come before the layout parser, where '#' starts a byte code of a string and not a
    // colour.
    if (type.name == "TColor" && text.starts_with('#'))
        return WebColor(text, name);
    TLayoutValue value;
    try {
        value = ParseLayoutValue(text);
    } catch (const ELayoutError& e) {
        throw EUsageError("bad value '" + text + "' for " + name + ": " + e.GetDetail());
    }
    // Numbers stand in a stored layout only for values without a name; on the
    // command line every value of an enumeration has its name.
    if (!type.enumNames.empty() && value.kind == TLayoutValue::Kind::Integer)
        throw EUsageError("bad value for " + name + ": expected one of " +
                          JoinedNames(type.enumNames) + " (names, not numbers), got '" +
                          DescribeValue(value) + "'");
    // Parsing proves only the syntax. Validating here reports a value that the property refuses as
    // a usage error, before any rendering starts.
    try {
        property.Validate(value, nullptr);
    } catch (const EPropertyError& e) {
        throw EUsageError(std::string("bad value for ") + e.what());
    }
    return value;
}

TAssignment ParseAssignment(const std::string& arg) {
    // Splits at the first '=', so later ones belong to the value. "=5" has an empty name and is
    // refused as unknown.
    const auto eq = arg.find('=');
    if (eq == std::string::npos)
        throw EUsageError("unexpected argument '" + arg + "' (expected NAME=VALUE or -o FILE)");
    TAssignment a;
    a.name = arg.substr(0, eq);
    if (!IsSettable(a.name))
        throw EUsageError("unknown property '" + a.name + "' (known: " + JoinedNames(settable) +
                          ")");
    a.value = ParseValue(arg.substr(eq + 1), SettableProperty(a.name));
    return a;
}

// "png" or "ppm", in any case.
std::optional<TImageFormat> FormatNamed(std::string name) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (name == "png")
        return TImageFormat::Png;
    if (name == "ppm")
        return TImageFormat::Ppm;
    return std::nullopt;
}

// Standard output has no name to judge by, so it takes the given format or PNG. Otherwise the
// extension decides, and --format may only confirm it or stand in for a missing one.
TImageFormat OutputFormat(const std::string& output, std::optional<TImageFormat> given) {
    if (output == "-")
        return given.value_or(TImageFormat::Png);
    // A leading dot does not start an extension, so a file called ".png" counts as having none and
    // needs --format. "out." has the extension ".", which leaves an empty name below and is
    // refused.
    const std::string extension = std::filesystem::path(output).extension().string();
    if (extension.empty()) {
        if (!given)
            throw EUsageError("cannot tell the image format of '" + output +
                              "': name it .png or .ppm, or give --format png|ppm");
        return *given;
    }
    const std::optional<TImageFormat> named = FormatNamed(extension.substr(1));
    if (!named)
        throw EUsageError("cannot write " + output +
                          ": only PNG (.png) and PPM (.ppm) files are written");
    if (given && *given != *named)
        throw EUsageError("--format disagrees with the name '" + output + "'");
    return *named;
}

} // namespace

// The span views a constant with static storage, so callers may keep it.
std::span<const char* const> SettableNames() {
    return settable;
}

// An unregistered class and an unregistered property end in the same error, so callers get a valid
// reference or an exception.
const TPropertyInfo& SettableProperty(const std::string& name) {
    const TClassInfo* info = TClassRegistry::Find("TGradFill");
    const TPropertyInfo* property = info ? info->FindProperty(name) : nullptr;
    if (!property)
        throw EUsageError("property " + name + " is not registered");
    return *property;
}

TRenderArguments ParseRenderArguments(std::span<const std::string> args) {
    TRenderArguments parsed;
    // Left empty until the option is seen, which is how a repeated -o or --format is noticed and a
    // missing one told from an empty one.
    std::optional<TRenderMode> mode;
    std::optional<std::string> output;
    std::optional<TImageFormat> format;
    // Advances the loop's own index, so the operand is not read again as an argument. It is taken
    // whatever it looks like: "-o -" means standard output, and "-o --list" names a file.
    const auto operand = [&](std::size_t& i, const std::string& what) -> const std::string& {
        if (i + 1 == args.size())
            throw EUsageError(args[i] + " needs " + what);
        return args[++i];
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // The first of --help, --version and --list wins, so "--list --help" lists. The loop
            // still goes on, and a bad argument after it is refused.
            mode = mode.value_or(TRenderMode::Help);
        } else if (arg == "--version") {
            mode = mode.value_or(TRenderMode::Version);
        } else if (arg == "--list") {
            mode = mode.value_or(TRenderMode::List);
        } else if (arg == "-o") {
            const std::string& file = operand(i, "a FILE");
            if (output)
                throw EUsageError("-o given more than once");
            output = file;
        } else if (arg == "--format") {
            const std::string& name = operand(i, "png or ppm");
            if (format)
                throw EUsageError("--format given more than once");
            format = FormatNamed(name);
            if (!format)
                throw EUsageError("unknown format '" + name + "' (known: png, ppm)");
        } else if (!arg.empty() && arg[0] == '-') {
            throw EUsageError("unknown option '" + arg + "'");
        } else {
            // An empty argument also lands here and is refused for lacking '='. Assignments keep
            // their command-line order, repeated names included.
            parsed.assignments.push_back(ParseAssignment(arg));
        }
    }
    parsed.mode = mode.value_or(TRenderMode::Render);
    // The other modes write no image, so they return before -o is required, leaving output and
    // format as they were constructed.
    if (parsed.mode != TRenderMode::Render)
        return parsed;
    if (!output)
        throw EUsageError("missing -o FILE");
    if (output->empty())
        throw EUsageError("-o needs a non-empty FILE");
    parsed.output = *output;
    parsed.format = OutputFormat(parsed.output, format);
    return parsed;
}

} // namespace qel::render

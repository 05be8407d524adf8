/*
 * Defines probe components whose setters store a value and then append a line such as "p.Count=3"
 * to one shared log, with " (loading)" added while the component's state contains csLoading. Their
 * properties, defaults and events enter the class table during static initialisation, so a lookup
 * by name works once the tests run. The log is never emptied here: a test that compares it whole
 * has to clear it first through the reference CallLog() returns.
 */
#include "tests/streaming/ProbeComponents.h"

#include "toolkit/streaming/PropertyRegistry.h"

namespace qel::test {

namespace {

int liveProbes = 0;

std::string Loading(const TComponent& c) {
    return c.GetComponentState().Contains(csLoading) ? " (loading)" : "";
}

// The variable exists only so that its initialiser runs. Enum names follow the order of the
// enumerators: "pkOdd" is third and stands for value 2.
const bool registered = [] {
    TClassBuilder<TProbe>("TProbe", "TComponent")
        .Integer("Count", &TProbe::GetCount, &TProbe::SetCount, 0)
        .Color("Shade", &TProbe::GetShade, &TProbe::SetShade)
        .String("Caption", &TProbe::GetCaption, &TProbe::SetCaption, std::string())
        .Boolean("Active", &TProbe::GetActive, &TProbe::SetActive, true)
        .Float<double>("Ratio", &TProbe::GetRatio, &TProbe::SetRatio, 0.0)
        .Float<long double>("Precise", &TProbe::GetPrecise, &TProbe::SetPrecise, 0.0L)
        .Enum<TProbeKind>("Kind", &TProbe::GetKind, &TProbe::SetKind,
                          {"pkPlain", "pkFancy", "pkOdd"}, pkPlain)
        .FontStyles("Styles", &TProbe::GetStyles, &TProbe::SetStyles, TFontStyles{})
        .Strings("Lines", &TProbe::GetLines, &TProbe::SetLines)
        .Binary("Data", &TProbe::GetData, &TProbe::SetData)
        .Event<TNotifyEvent>("OnPing", &TProbe::OnPing)
        .Register();
    // The default 5 has to agree with the SetCount(5) in the TProbeTwo constructor.
    TClassBuilder<TProbeTwo>("TProbeTwo", "TProbe")
        .Integer("Count", &TProbeTwo::GetCount, &TProbeTwo::SetCount, 5)
        .Integer("Extra", &TProbeTwo::GetExtra, &TProbeTwo::SetExtra, 0)
        .Register();
    return TClassBuilder<TProbeRoot>("TProbeRoot", "TComponent", false)
        .String("Title", &TProbeRoot::GetTitle, &TProbeRoot::SetTitle, std::string())
        .Event<TNotifyEvent>("OnStart", &TProbeRoot::OnStart)
        .Register();
}();

} // namespace

std::vector<std::string>& CallLog() {
    // Built on the first call, so the log is usable even from another static initialiser.
    static std::vector<std::string> log;
    return log;
}

TProbe::TProbe(TComponent* AOwner) : TComponent(AOwner) {
    // A TProbeTwo passes through here too, so LiveCount() includes it.
    ++liveProbes;
}
TProbe::~TProbe() {
    --liveProbes;
}
int TProbe::LiveCount() {
    return liveProbes;
}

void TProbe::Log(const std::string& what) {
    CallLog().push_back(GetName() + "." + what + Loading(*this));
}

void TProbe::SetCount(int value) {
    count_ = value;
    Log("Count=" + std::to_string(value));
    // Comes after the store and the log entry: a handler reads the new count, and what it logs
    // follows "Count=".
    if (OnPing)
        OnPing(this);
}
void TProbe::SetShade(TColor value) {
    shade_ = value;
    Log("Shade");
}
void TProbe::SetCaption(std::string value) {
    caption_ = std::move(value);
    Log("Caption=" + caption_);
}
void TProbe::SetActive(bool value) {
    active_ = value;
    Log(std::string("Active=") + (value ? "true" : "false"));
}
void TProbe::SetRatio(double value) {
    ratio_ = value;
    Log("Ratio");
}
void TProbe::SetPrecise(long double value) {
    precise_ = value;
    Log("Precise");
}
void TProbe::SetKind(TProbeKind value) {
    kind_ = value;
    Log("Kind=" + std::to_string(int(value)));
}
void TProbe::SetStyles(TFontStyles value) {
    styles_ = value;
    Log("Styles");
}
void TProbe::SetLines(std::vector<std::string> value) {
    lines_ = std::move(value);
    Log("Lines");
}
void TProbe::SetData(std::vector<std::uint8_t> value) {
    data_ = std::move(value);
    Log("Data");
}
void TProbe::Loaded() {
    // Logged before the base call, so the suffix shows the state on entry.
    CallLog().push_back("Loaded " + GetName() + Loading(*this));
    TComponent::Loaded();
}

TProbeTwo::TProbeTwo(TComponent* AOwner) : TProbe(AOwner) {
    // Leaves a "Count=5" entry for each TProbeTwo created. OnPing is still unset, so nothing is
    // raised.
    SetCount(5);
}

TProbeRoot::TProbeRoot(TComponent* AOwner) : TComponent(AOwner) {
    RegisterMethod("Ping", TNotifyEvent([](TObject*) { CallLog().push_back("handler Ping"); }));
    // Takes an int, so it fits neither OnPing nor OnStart.
    RegisterMethod("Mismatch", std::function<void(int)>([](int) {}));
}

void TProbeRoot::SetTitle(std::string value) {
    title_ = std::move(value);
    CallLog().push_back(GetName() + ".Title=" + title_ + Loading(*this));
}

void TProbeRoot::Loaded() {
    CallLog().push_back("Loaded " + GetName() + Loading(*this));
    TComponent::Loaded();
}

} // namespace qel::test

// Component classes for the layout tests, with a property of every kind the
// registry knows: every setter and Loaded writes an entry to a shared log, so
// tests can check in what order a reader applies things and whether the
// component was loading at the time. The layout reader's fuzzer reads them
// too.
#pragma once

#include "toolkit/controls/Component.h"
#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/GraphicsObjects.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qel::test {

std::vector<std::string>& CallLog();

enum TProbeKind : std::uint8_t { pkPlain, pkFancy, pkOdd };

class TProbe : public TComponent {
  public:
    explicit TProbe(TComponent* AOwner);
    ~TProbe() override;
    std::string ClassName() const override { return "TProbe"; }
    static int LiveCount();

    int GetCount() const { return count_; }
    // Raises OnPing, as a component might when its value changes.
    void SetCount(int value);
    TColor GetShade() const { return shade_; }
    void SetShade(TColor value);
    std::string GetCaption() const { return caption_; }
    void SetCaption(std::string value);
    bool GetActive() const { return active_; }
    void SetActive(bool value);
    double GetRatio() const { return ratio_; }
    void SetRatio(double value);
    long double GetPrecise() const { return precise_; }
    void SetPrecise(long double value);
    TProbeKind GetKind() const { return kind_; }
    void SetKind(TProbeKind value);
    TFontStyles GetStyles() const { return styles_; }
    void SetStyles(TFontStyles value);
    std::vector<std::string> GetLines() const { return lines_; }
    void SetLines(std::vector<std::string> value);
    std::vector<std::uint8_t> GetData() const { return data_; }
    void SetData(std::vector<std::uint8_t> value);

    void Loaded() override;

    TNotifyEvent OnPing;

  private:
    void Log(const std::string& what);

    int count_ = 0;
    TColor shade_ = clBlack;
    std::string caption_;
    bool active_ = true;
    double ratio_ = 0;
    long double precise_ = 0;
    TProbeKind kind_ = pkPlain;
    TFontStyles styles_;
    std::vector<std::string> lines_;
    std::vector<std::uint8_t> data_;
};

// A probe class that declares Count again with another default, in place.
class TProbeTwo : public TProbe {
  public:
    explicit TProbeTwo(TComponent* AOwner);
    std::string ClassName() const override { return "TProbeTwo"; }
    int GetExtra() const { return extra_; }
    void SetExtra(int value) { extra_ = value; }

  private:
    int extra_ = 0;
};

// The root of a test layout, with the handlers "Ping" (a TNotifyEvent that
// logs "handler Ping") and "Mismatch" (of another event type).
class TProbeRoot : public TComponent {
  public:
    explicit TProbeRoot(TComponent* AOwner);
    std::string ClassName() const override { return "TProbeRoot"; }
    std::string GetTitle() const { return title_; }
    void SetTitle(std::string value);
    void Loaded() override;
    TNotifyEvent OnStart;

  private:
    std::string title_;
};

} // namespace qel::test

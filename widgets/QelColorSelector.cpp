#include "widgets/QelColorSelector.h"

#include "toolkit/controls/QtEmbedding.h"
#include "toolkit/graphics/QtColor.h"
#include "widgets/ChangeReport.h"
#include "widgets/PaletteColorList.h"

#include <QColorDialog>
#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace qel;
using qel::widgets::TChangeReport;
using qel::widgets::TPaletteColSel;

namespace {

// The number of entries the widget offers from the start: the plain colours.
constexpr int InitialNumColors = 20;

// What the signals have told so far; a change is what differs from it.
struct Reported {
    int numColors;
    int colorBarWidth;
    int dropDownCount;
    bool identifierNames;
    bool customColorEntry;
    QColor color;
};

// The colour of an opaque QColor; nothing for an invalid or translucent one.
std::optional<TColor> OpaqueColor(const QColor& color) {
    if (color.isValid() && color.alpha() != 255)
        return std::nullopt;
    return ValueOfQColor(color);
}

} // namespace

struct Q_DECL_HIDDEN QelColorSelector::Private {
    explicit Private(QelColorSelector& host) : q(host), hosted(host, host) {}

    Reported Now() const {
        return {selector.GetNumColors(),
                selector.GetColorBarWidth(),
                selector.GetDropDownCount(),
                identifierNames,
                customColorEntry,
                q.color()};
    }

    // Emits the signal of every property that differs from what was last
    // reported; true unless a slot destroyed the widget on the way.
    bool ReportChanges() {
        const Reported was = reported;
        const Reported now = Now();
        reported = now;
        TChangeReport report(q);
        ReportToQtProgram([&] {
            report(was.numColors, now.numColors, &QelColorSelector::numColorsChanged);
            report(was.colorBarWidth, now.colorBarWidth, &QelColorSelector::colorBarWidthChanged);
            report(was.dropDownCount, now.dropDownCount, &QelColorSelector::dropDownCountChanged);
            report(was.identifierNames, now.identifierNames,
                   &QelColorSelector::identifierNamesChanged);
            report(was.customColorEntry, now.customColorEntry,
                   &QelColorSelector::customColorEntryChanged);
            report(was.color, now.color, &QelColorSelector::colorChanged);
        });
        return report.WidgetAlive();
    }

    // A user's pick: the changes, then activated().
    void ReportPick() {
        QelColorSelector* const widget = &q;
        if (ReportChanges())
            ReportToQtProgram([widget] { Q_EMIT widget->activated(widget->color()); });
    }

    std::string NameOf(TColor color) const {
        return identifierNames ? ColorToString(color) : ColorToReadableName(color);
    }

    // Gives slot its colour under the name the program gave it, else its own.
    void SetSlot(int slot, TColor color) {
        const std::string& given = givenNames[std::size_t(slot - 1)];
        selector.SetSlot(slot, color, given.empty() ? NameOf(color) : given);
    }

    void RenameSlots() {
        for (int slot = 1; slot <= TColSel::SlotCount; ++slot)
            SetSlot(slot, selector.GetSlotColor(slot));
    }

    bool CustomEntryShown() const { return selector.GetItems().Count() > selector.GetNumColors(); }

    // Offers the first count slots, the first selected, and the custom entry.
    void Refill(int count) {
        selector.SetNumColors(count);
        if (customColorEntry)
            selector.GetItems().Add(tr("Custom…").toStdString());
    }

    void SetItemHeightForFont() {
        selector.SetItemHeight(std::max(16, q.fontMetrics().height() + 3));
    }

    void OnUserPick() {
        const bool custom =
            CustomEntryShown() && selector.GetItemIndex() == selector.GetNumColors();
        if (!custom) {
            ReportPick();
            return;
        }
        // The box shows the selected colour while the dialog is open; the
        // dialog opens once the list has closed and the pick is over.
        selector.SetItemIndex(selector.GetCurrentSlot() - 1);
        QMetaObject::invokeMethod(
            &q, [this] { PickCustomColor(); }, Qt::QueuedConnection);
    }

    void PickCustomColor() {
        const QPointer<QColorDialog> dialog = new QColorDialog(q.color(), &q);
        dialog->setWindowTitle(tr("Custom colour"));
        const int result = dialog->exec();
        if (!dialog) // the widget went, and the dialog with it
            return;
        const QColor picked = dialog->selectedColor();
        delete dialog.data();
        if (result != QDialog::Accepted || !picked.isValid())
            return;
        SelectOrAdd(PlainColorOf(picked));
        ReportPick();
    }

    void SelectOrAdd(TColor color) {
        const int offered = selector.GetNumColors();
        for (int slot = 1; slot <= offered; ++slot)
            if (ColorToRGB(selector.GetSlotColor(slot)) == color) {
                selector.SetSelColor(color);
                return;
            }
        const int slot = std::min(offered + 1, int(TColSel::SlotCount));
        givenNames[std::size_t(slot - 1)].clear();
        SetSlot(slot, color);
        Refill(slot);
        selector.SetSelColor(color);
    }

    QelColorSelector& q;
    TQtHostedControl<TPaletteColSel> hosted;
    TPaletteColSel& selector = *hosted;
    TQtEmbedding& embedding = hosted.GetEmbedding();
    // The names setColors() gave each slot; empty where a slot names itself.
    std::array<std::string, TColSel::SlotCount> givenNames;
    bool identifierNames = false;
    bool customColorEntry = false;
    TColor incoming = clBlack; // the colour setColor() is putting into a slot
    Reported reported{};
};

QelColorSelector::QelColorSelector(QWidget* parent) : QWidget(parent), d(new Private(*this)) {
    setSizePolicy(d->embedding.GetWidget().sizePolicy());
    d->RenameSlots();
    d->Refill(InitialNumColors);
    d->SetItemHeightForFont();
    // A colour from outside the list takes the selected slot under its own name.
    d->selector.OnColorNameChange = [this](TObject*, std::string& name) {
        d->givenNames[std::size_t(d->selector.GetCurrentSlot() - 1)].clear();
        name = d->NameOf(d->incoming);
    };
    // OnChange follows every pick of the user and nothing done from code.
    d->selector.OnChange = [this](TObject*) { d->OnUserPick(); };
    d->reported = d->Now();
}

// Defined here, where Private is a complete type, as the unique_ptr needs to delete it.
QelColorSelector::~QelColorSelector() = default;

QColor QelColorSelector::color() const {
    return QColorOfValue(d->selector.GetSelColor());
}

void QelColorSelector::setColor(const QColor& value) {
    const auto wanted = OpaqueColor(value);
    if (!wanted || *wanted == ColorToRGB(d->selector.GetSelColor()))
        return;
    d->incoming = *wanted;
    d->selector.SetSelColor(*wanted);
    // The component leaves the entry's text as it was until the list is
    // filled again; the widget shows the new name at once.
    const int slot = d->selector.GetCurrentSlot();
    if (d->selector.GetItems()[slot - 1] != d->selector.GetSlotName(slot))
        d->selector.GetItems().Replace(slot - 1, d->selector.GetSlotName(slot));
    d->ReportChanges();
}

int QelColorSelector::numColors() const {
    return d->selector.GetNumColors();
}

void QelColorSelector::setNumColors(int value) {
    if (value == d->selector.GetNumColors() || value < 1 || value > TColSel::SlotCount)
        return;
    d->Refill(value);
    d->ReportChanges();
}

void QelColorSelector::setColors(const QList<QColor>& colors, const QStringList& names) {
    if (colors.isEmpty() || colors.size() > TColSel::SlotCount)
        return;
    std::vector<TColor> plain;
    for (const QColor& color : colors) {
        const auto opaque = OpaqueColor(color);
        if (!opaque)
            return;
        plain.push_back(*opaque);
    }
    for (int i = 0; i < int(plain.size()); ++i) {
        d->givenNames[std::size_t(i)] = names.value(i).toStdString();
        d->SetSlot(i + 1, plain[std::size_t(i)]);
    }
    d->Refill(int(plain.size()));
    d->ReportChanges();
}

int QelColorSelector::colorBarWidth() const {
    return d->selector.GetColorBarWidth();
}

void QelColorSelector::setColorBarWidth(int value) {
    d->selector.SetColorBarWidth(value);
    d->ReportChanges();
}

int QelColorSelector::dropDownCount() const {
    return d->selector.GetDropDownCount();
}

void QelColorSelector::setDropDownCount(int value) {
    if (std::max(value, 1) == d->selector.GetDropDownCount())
        return;
    d->selector.SetDropDownCount(value);
    d->ReportChanges();
}

bool QelColorSelector::identifierNames() const {
    return d->identifierNames;
}

void QelColorSelector::setIdentifierNames(bool value) {
    if (value == d->identifierNames)
        return;
    d->identifierNames = value;
    d->RenameSlots();
    d->ReportChanges();
}

bool QelColorSelector::customColorEntry() const {
    return d->customColorEntry;
}

void QelColorSelector::setCustomColorEntry(bool value) {
    if (value == d->customColorEntry)
        return;
    d->customColorEntry = value;
    TComboBoxItems& items = d->selector.GetItems();
    if (value)
        items.Add(tr("Custom…").toStdString());
    else if (d->CustomEntryShown())
        items.Delete(items.Count() - 1);
    d->ReportChanges();
}

QSize QelColorSelector::sizeHint() const {
    return d->embedding.GetWidget().sizeHint();
}

QSize QelColorSelector::minimumSizeHint() const {
    return d->embedding.GetWidget().minimumSizeHint();
}

void QelColorSelector::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && isEnabled() != d->selector.GetEnabled())
        d->selector.SetEnabled(isEnabled());
    if (event->type() == QEvent::FontChange)
        d->SetItemHeightForFont();
    QWidget::changeEvent(event);
}

/*
 * Puts a drop-down list on a QComboBox and lets a control draw its own entries. The texts live in
 * the item list's vector; a change goes there first, and a private hook of the control then copies
 * it to Qt's model, so row numbers and item indexes agree. The selection lives in the Qt widget
 * alone. A user's pick arrives by Qt's activated signal and runs Click, then Change. In the
 * owner-drawn styles both the closed field and the list rows go through one renderer, which calls
 * DrawItem on a temporary bitmap.
 */
#include "toolkit/controls/ComboBox.h"

#include "toolkit/controls/WidgetImpl.h"
#include "toolkit/graphics/Bitmap.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace qel {

namespace {

// Compares byte by byte. The casts matter because tolower is undefined for a negative char, which
// a UTF-8 byte above 127 can be. "apple" and "APPLE" are neither less than the other, so they
// count as equal.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

// A dotted outline one logical pixel wide around the bitmap's logical width x
// height, inverted over what is there: each of its logical pixels inverts the
// block of device pixels that the bitmap's ratio gives it.
void DrawFocusRect(TBitmap& bitmap, int width, int height) {
    const TCanvas& canvas = bitmap.GetCanvas();
    auto invert = [&](int x, int y) {
        // Takes every second pixel, as on a chessboard. For a 4 x 3 outline that is x = 0 and 2 in
        // the top and bottom rows, and in the middle row x = 3 but not x = 0.
        if ((x + y) % 2 != 0)
            return;
        const TRect block = canvas.ToDevice(Rect(x, y, x + 1, y + 1));
        for (int dy = block.Top; dy < block.Bottom; ++dy)
            for (int dx = block.Left; dx < block.Right; ++dx)
                bitmap.GetScanLine(dy)[dx] ^= 0x00FFFFFFu;
    };
    for (int x = 0; x < width; ++x) {
        invert(x, 0);
        // With a height of 1 both rows are the same one, and a second inversion would undo the
        // first.
        if (height > 1)
            invert(x, height - 1);
    }
    // Leaves out the first and last row: the loop above has done the corners, and inverting them
    // again would restore them.
    for (int y = 1; y + 1 < height; ++y) {
        invert(0, y);
        if (width > 1)
            invert(width - 1, y);
    }
}

class TComboWidget;

// Where an item keeps its ItemSearchText (Qt::UserRole holds the item data).
constexpr int SearchTextRole = Qt::UserRole + 1;

// The items of a combo box. A starts-with search for one item, which is the
// typed-prefix search, also matches the search texts; of the two candidates
// the one that comes first from the start row on (wrapping) wins.
class TItemModel final : public QStandardItemModel {
  public:
    using QStandardItemModel::QStandardItemModel;

    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override {
        const QModelIndexList byText = QStandardItemModel::match(start, role, value, hits, flags);
        // Any other search, such as one for an exact text or for several hits, keeps Qt's own
        // result. The mask drops the case and wrap flags, so only the kind of match is compared.
        if (role != Qt::DisplayRole || hits != 1 ||
            (flags & Qt::MatchTypeMask).toInt() != Qt::MatchStartsWith)
            return byText;
        const QModelIndexList bySearchText =
            QStandardItemModel::match(start, SearchTextRole, value, 1, flags);
        if (byText.isEmpty() || bySearchText.isEmpty())
            return byText.isEmpty() ? bySearchText : byText;
        const int rows = rowCount();
        const auto stepsFromStart = [&](const QModelIndex& found) {
            // Adding rows keeps the remainder from going negative when the search has wrapped.
            // With 5 rows and a start at row 3, row 4 is 1 step away and row 1 is (1 - 3 + 5) % 5
            // = 3 steps, so row 4 wins. On a tie both are the same row. rows is not zero here,
            // since both searches found something.
            return (found.row() - start.row() + rows) % rows;
        };
        return stepsFromStart(bySearchText.front()) < stepsFromStart(byText.front()) ? bySearchText
                                                                                     : byText;
    }
};

} // namespace

// Renders one item (or the closed control's selection field) through DrawItem,
// at the device pixel ratio of what the painter paints on: the item's bitmap
// holds its device pixels, DrawItem draws in logical ones through a canvas at
// that ratio (text by Qt at the device resolution), and the image goes back at
// its logical size.
struct TComboBoxPainter {
    static void Render(TCustomComboBox& box, QPainter& painter, const QRect& r, int index,
                       TOwnerDrawState state) {
        if (r.isEmpty())
            return;
        const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        TBitmap item;
        // Must come before ToDevice below, which converts the logical rectangle by this ratio.
        item.SetDevicePixelRatio(ratio);
        const TRect rect{0, 0, r.width(), r.height()};
        const TRect device = item.GetCanvas().ToDevice(rect);
        try {
            item.SetSize(device.Width(), device.Height());
        } catch (const EOutOfResources& e) {
            box.GetWidgetImpl()->LogPaintFailure(e);
            return;
        }
        const int w = item.GetWidth();
        const int h = item.GetHeight();
        TCanvas& canvas = box.canvas_;
        // Points the control's one shared canvas at this local bitmap. The pen, brush and font are
        // then set afresh, so nothing an earlier DrawItem left in them shows in this item.
        canvas.SetSurface({item.GetScanLine(0), w, h, w, ratio});
        canvas.GetPen() = TPen();
        canvas.GetBrush() = TBrush();
        canvas.GetFont().Assign(box.GetFont());
        // The index is -1 when the closed field has no selection; DrawItem is then skipped and the
        // field just filled.
        if (index >= 0 && index < box.GetItems().Count()) {
            if (state.Contains(odSelected)) {
                canvas.GetBrush().SetColor(clHighlight);
                canvas.GetFont().SetColor(clHighlightText);
            } else {
                canvas.GetBrush().SetColor(box.GetColor());
            }
            Dispatch([&] { box.DrawItem(index, rect, state); });
        } else {
            canvas.GetBrush().SetColor(box.GetColor());
            canvas.FillRect(rect);
        }
        // The canvas outlives the bitmap, so it must let go of the pixels before item is
        // destroyed.
        canvas.SetSurface({});
        if (state.Contains(odFocused) && box.ShowsFocusRect())
            DrawFocusRect(item, rect.Width(), rect.Height());
        // QImage uses the bitmap's memory without copying it, so item has to stay alive and
        // unchanged until drawImage returns. A line is w pixels of 4 bytes.
        QImage image(reinterpret_cast<const uchar*>(item.GetScanLine(0)), w, h, qsizetype(w) * 4,
                     QImage::Format_RGB32);
        // Makes the image cover its logical size: at ratio 2 a field 100 wide has 200 pixels
        // across and is still painted 100 wide.
        image.setDevicePixelRatio(ratio);
        painter.drawImage(r.topLeft(), image);
    }
};

namespace {

// QComboBox builds its popup list (a dozen widgets, each with events posted
// to it and a layout timer) as soon as it is made editable, given a font or a
// delegate. Qt's upkeep of posted events and timers grows with their total,
// so a form of many combo boxes that is read and destroyed without showing
// them would take quadratic time: the list, and with it the line edit of the
// editable styles, waits until the combo box is shown, opened or measured.
class TComboWidget final : public QComboBox {
  public:
    TCustomComboBox* box = nullptr; // null once the control is being destroyed
    bool ownerDrawn = false;

    // Makes the field editable or pick-only; kept for BuildList until then.
    void SetEditable(bool value) {
        editable_ = value;
        if (listBuilt_)
            MakeEditable(value);
    }
    // Tests listBuilt_ first because view() itself creates the popup list, which a mere query must
    // not do.
    bool ListVisible() const { return listBuilt_ && view()->isVisible(); }

    void showPopup() override {
        BuildList();
        // Runs before Qt opens the list, so items changed by an OnDropDown handler are already in
        // it.
        if (TCustomComboBox* b = box)
            Dispatch([b] { b->DropDown(); });
        QComboBox::showPopup();
    }
    // Qt caches the size, which a font held back for the list would outdate.
    QSize sizeHint() const override {
        const_cast<TComboWidget*>(this)->BuildList();
        return QComboBox::sizeHint();
    }
    QSize minimumSizeHint() const override {
        const_cast<TComboWidget*>(this)->BuildList();
        return QComboBox::minimumSizeHint();
    }

  protected:
    void showEvent(QShowEvent* e) override {
        BuildList();
        QComboBox::showEvent(e);
    }
    void changeEvent(QEvent* e) override {
        // QComboBox's own handling would build the list, so before that only QWidget's part runs
        // and BuildList makes up for the rest.
        if (e->type() == QEvent::FontChange && !listBuilt_) {
            fontPending_ = true;
            QWidget::changeEvent(e);
            return;
        }
        QComboBox::changeEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        if (!box || !ownerDrawn) {
            QComboBox::paintEvent(e);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The style paints just the frame and arrow here; what stands in the field comes from
        // Render.
        option.currentText.clear();
        option.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, this);
        TOwnerDrawState state{odComboBoxEdit};
        if (hasFocus()) {
            state.Include(odSelected);
            state.Include(odFocused);
        }
        if (!isEnabled()) {
            state.Include(odDisabled);
            state.Include(odGrayed);
        }
        TCustomComboBox* b = box;
        Dispatch([&] { TComboBoxPainter::Render(*b, painter, field, currentIndex(), state); });
    }

  private:
    void BuildList();
    void MakeEditable(bool value);

    // The state last asked for by SetEditable, which can differ from Qt's isEditable() until the
    // list is built.
    bool editable_ = false;
    bool listBuilt_ = false;
    bool fontPending_ = false;
};

// Sends the painting of list rows to Render in the owner-drawn styles and leaves it to Qt
// otherwise, also once box is null. The combo box is its QObject parent, so combo_ stays valid for
// the delegate's life.
class TItemDelegate final : public QStyledItemDelegate {
  public:
    explicit TItemDelegate(TComboWidget* combo) : QStyledItemDelegate(combo), combo_(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!combo_->box || !combo_->ownerDrawn) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        TOwnerDrawState state;
        if (option.state & QStyle::State_Selected) {
            state.Include(odSelected);
            state.Include(odFocused);
        }
        if (!(option.state & QStyle::State_Enabled)) {
            state.Include(odDisabled);
            state.Include(odGrayed);
        }
        TCustomComboBox* b = combo_->box;
        Dispatch([&] { TComboBoxPainter::Render(*b, *painter, option.rect, index.row(), state); });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Just the height is replaced; the width stays the one Qt measures from the item's text.
        if (combo_->box && combo_->ownerDrawn)
            size.setHeight(combo_->box->GetItemHeight());
        return size;
    }

  private:
    TComboWidget* combo_;
};

void TComboWidget::BuildList() {
    if (listBuilt_)
        return;
    // Set before the work, so that a call coming back here from one of the steps below returns at
    // once.
    listBuilt_ = true;
    // Built while pick-only, as a new QComboBox builds it, then made editable.
    setItemDelegate(new TItemDelegate(this));
    MakeEditable(editable_);
    // Replays a font change held back by changeEvent, now that the list and any line edit exist to
    // receive it. Several held-back changes need one replay, as the widget already has its latest
    // font.
    if (fontPending_) {
        fontPending_ = false;
        QEvent fontChange(QEvent::FontChange);
        QComboBox::changeEvent(&fontChange);
    }
}

void TComboWidget::MakeEditable(bool value) {
    // Also keeps a repeated call from connecting the same line edit twice, which would run Change
    // twice for each edit.
    if (value == isEditable())
        return;
    setEditable(value);
    // Qt makes a new line edit whenever the field becomes editable, so the connection is made anew
    // each time. textEdited reports typing but not text set by code, which keeps Change to the
    // user's edits.
    if (TCustomComboBox* b = box; b && value)
        QObject::connect(lineEdit(), &QLineEdit::textEdited, b->GetWidgetImpl()->Context(),
                         [b](const QString&) { Dispatch([b] { b->Change(); }); });
}

// The cast holds because the constructor gives the control a TComboWidget; it must not be used
// before SetWidgetImpl has run.
TComboWidget* ComboOf(const TCustomComboBox& box) {
    return static_cast<TComboWidget*>(WidgetOf(box));
}

} // namespace

void TComboBoxItems::Clear() {
    items_.clear();
    owner_.ItemsReset();
}

int TComboBoxItems::Add(const std::string& text) {
    // upper_bound puts a text behind its equals: "APPLE" added to "apple", "Banana" gets index 1.
    // The index is worked out before the insertion, which invalidates the iterator.
    auto at = owner_.GetSorted()
                  ? std::upper_bound(items_.begin(), items_.end(), text, LessIgnoringCase)
                  : items_.end();
    const int index = int(at - items_.begin());
    items_.insert(at, text);
    owner_.ItemInserted(index);
    return index;
}

void TComboBoxItems::Delete(int index) {
    if (index < 0 || index >= Count())
        throw std::out_of_range("no combo box item " + std::to_string(index));
    items_.erase(items_.begin() + index);
    owner_.ItemDeleted(index);
}

void TComboBoxItems::Replace(int index, const std::string& text) {
    // A negative index becomes a huge size_t, so at() throws for it too, before anything has
    // changed.
    items_.at(std::size_t(index)) = text;
    owner_.ItemReplaced(index);
}

void TComboBoxItems::Assign(const std::vector<std::string>& texts) {
    // SetSorted passes this very vector in, so texts may be items_ itself; assigning a vector to
    // itself leaves it as it was.
    items_ = texts;
    if (owner_.GetSorted())
        std::stable_sort(items_.begin(), items_.end(), LessIgnoringCase);
    owner_.ItemsReset();
}

TCustomComboBox::TCustomComboBox(TComponent* AOwner) : TWinControl(AOwner) {
    auto* combo = new TComboWidget;
    combo->box = this;
    // Without this, Enter in an editable field would add the typed text to Qt's model, and its
    // rows would no longer match items_.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setModel(new TItemModel(combo));
    auto impl = std::make_unique<TWidgetImpl>(*this, combo);
    // Qt emits activated for a user's choice and not for setCurrentIndex, which is why setting
    // ItemIndex raises no event.
    QObject::connect(combo, &QComboBox::activated, impl->Context(),
                     [this](int) { Dispatch([this] { UserSelected(); }); });
    // Has to precede the setters below, which reach the widget through the control.
    SetWidgetImpl(std::move(impl));
    SetStyle(csDropDown);
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 145, 21);
}

TCustomComboBox::~TCustomComboBox() {
    // Comes first, so that a late paint or popup of the widget no longer calls into a control
    // being destroyed.
    ComboOf(*this)->box = nullptr;
    GetWidgetImpl()->Detach();
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
    style_ = value;
    TComboWidget* combo = ComboOf(*this);
    combo->ownerDrawn = value == csOwnerDrawFixed || value == csOwnerDrawVariable;
    combo->SetEditable(value == csDropDown || value == csSimple);
    combo->update();
}

int TCustomComboBox::GetItemIndex() const {
    return ComboOf(*this)->currentIndex();
}

void TCustomComboBox::SetItemIndex(int value) {
    if (value < 0 || value >= items_.Count())
        value = -1;
    ComboOf(*this)->setCurrentIndex(value);
}

void TCustomComboBox::SetItemHeight(int value) {
    itemHeight_ = std::max(value, 1);
    ComboOf(*this)->update();
}

void TCustomComboBox::SetSorted(bool value) {
    // Setting true again must not go on to Assign, which would drop the selection.
    if (value == sorted_)
        return;
    sorted_ = value;
    if (sorted_)
        items_.Assign(items_.Strings());
}

void TCustomComboBox::SetDropDownCount(int value) {
    dropDownCount_ = std::max(value, 1);
    ComboOf(*this)->setMaxVisibleItems(dropDownCount_);
}

std::string TCustomComboBox::GetText() const {
    return FromQString(ComboOf(*this)->currentText());
}

bool TCustomComboBox::GetDroppedDown() const {
    return ComboOf(*this)->ListVisible();
}

void TCustomComboBox::SetDroppedDown(bool value) {
    if (value)
        ComboOf(*this)->showPopup();
    else
        ComboOf(*this)->hidePopup();
}

void TCustomComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState) {
    TCanvas& canvas = GetCanvas();
    const std::string& text = items_[Index];
    // Half of the spare height goes above the text: a row 16 high with text 13 high starts it (16
    // - 13) / 2 = 1 pixel down.
    canvas.TextRect(Rect, Rect.Left + 2, Rect.Top + (Rect.Height() - canvas.TextHeight(text)) / 2,
                    text);
}

std::string TCustomComboBox::ItemSearchText(int) const {
    return {};
}

void TCustomComboBox::DropDown() {
    if (OnDropDown)
        OnDropDown(this);
}

void TCustomComboBox::Click() {
    TWinControl::Click();
}

void TCustomComboBox::Change() {
    if (OnChange)
        OnChange(this);
}

void TCustomComboBox::ColorChanged() {
    TWinControl::ColorChanged();
    SetBaseColor(ComboOf(*this), GetColor());
}

std::string TCustomComboBox::GetItemAccessibleName(int) const {
    return {};
}

void TCustomComboBox::ItemAccessibleNamesChanged() {
    for (int i = 0; i < ComboOf(*this)->count(); ++i)
        ItemAccessibleNameChanged(i);
}

void TCustomComboBox::ItemAccessibleNameChanged(int index) {
    const std::string name = GetItemAccessibleName(index);
    // An invalid QVariant clears a name set earlier, so the item's own text is read again.
    ComboOf(*this)->setItemData(index, name.empty() ? QVariant() : QVariant(ToQString(name)),
                                Qt::AccessibleTextRole);
}

void TCustomComboBox::UserSelected() {
    Click();
    Change();
}

void TCustomComboBox::ItemInserted(int index) {
    TComboWidget* combo = ComboOf(*this);
    // Read before the insertion, because Qt makes the first item of an empty combo box current. An
    // existing selection moves along with its item: with row 2 selected, an insertion at 0 makes
    // it row 3.
    const bool noneSelected = combo->currentIndex() < 0;
    combo->insertItem(index, ToQString(items_[index]));
    SetSearchText(index);
    // Adding items selects nothing.
    if (noneSelected)
        combo->setCurrentIndex(-1);
    ItemAccessibleNameChanged(index);
}

void TCustomComboBox::ItemReplaced(int index) {
    TComboWidget* combo = ComboOf(*this);
    combo->setItemText(index, ToQString(items_[index]));
    // SetSearchText writes nothing for an empty text, so the old item's search text has to be
    // cleared first.
    combo->setItemData(index, QVariant(), SearchTextRole);
    SetSearchText(index);
    ItemAccessibleNameChanged(index);
}

void TCustomComboBox::ItemDeleted(int index) {
    TComboWidget* combo = ComboOf(*this);
    // Has to be asked before the removal, after which Qt selects a neighbouring item in place of
    // the removed one.
    const bool wasSelected = combo->currentIndex() == index;
    combo->removeItem(index);
    if (wasSelected)
        combo->setCurrentIndex(-1);
}

void TCustomComboBox::ItemsReset() {
    TComboWidget* combo = ComboOf(*this);
    combo->clear();
    for (int i = 0; i < items_.Count(); ++i) {
        combo->addItem(ToQString(items_[i]));
        SetSearchText(i);
    }
    // Undoes the selection Qt made when the first item was added to the cleared list.
    combo->setCurrentIndex(-1);
    ItemAccessibleNamesChanged();
}

void TCustomComboBox::SetSearchText(int index) {
    const std::string searchText = ItemSearchText(index);
    if (!searchText.empty())
        ComboOf(*this)->setItemData(index, ToQString(searchText), SearchTextRole);
}

} // namespace qel

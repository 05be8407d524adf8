#include "toolkit/controls/RadioGroup.h"

#include "toolkit/controls/WidgetImpl.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>

namespace qel {

namespace {

QGroupBox* BoxOf(const TRadioGroup& g) {
    return static_cast<QGroupBox*>(WidgetOf(g));
}

QButtonGroup* ButtonsOf(const TRadioGroup& g) {
    return BoxOf(g)->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
}

// An item takes clicks over its whole cell, not only on its circle and text.
class TRadioItem : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// The caption sits on the frame's top line (the classic group frame), and the
// items share the height inside the frame evenly.
void StyleBox(QGroupBox* box, QGridLayout* grid) {
    static QStyle* const classicFrame = QStyleFactory::create("Windows");
    if (classicFrame)
        box->setStyle(classicFrame);
    grid->setContentsMargins(8, 0, 4, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
}

} // namespace

TRadioGroup::TRadioGroup(TComponent* AOwner) : TWinControl(AOwner) {
    auto* box = new QGroupBox;
    auto* buttons = new QButtonGroup(box);
    StyleBox(box, new QGridLayout(box));
    auto impl = std::make_unique<TWidgetImpl>(*this, box);
    QObject::connect(buttons, &QButtonGroup::idClicked, impl->Context(),
                     [this](int id) { Dispatch([this, id] { UserChecked(id); }); });
    SetWidgetImpl(std::move(impl));
    SetTabStop(true);
    SetBounds(0, 0, 185, 105);
}

TRadioGroup::~TRadioGroup() {
    GetWidgetImpl()->Detach();
}

std::string TRadioGroup::GetCaption() const {
    return FromQString(BoxOf(*this)->title());
}

void TRadioGroup::SetCaption(const std::string& value) {
    BoxOf(*this)->setTitle(ToQString(value));
}

void TRadioGroup::SetItems(const std::vector<std::string>& value) {
    items_ = value;
    if (itemIndex_ >= int(items_.size()))
        itemIndex_ = -1;
    RebuildButtons();
}

void TRadioGroup::SetColumns(int value) {
    value = std::max(value, 1);
    if (value == columns_)
        return;
    columns_ = value;
    RebuildButtons();
}

void TRadioGroup::SetItemIndex(int value) {
    if (value < 0 || value >= int(items_.size()))
        value = -1;
    itemIndex_ = value;
    QButtonGroup* buttons = ButtonsOf(*this);
    if (value >= 0) {
        buttons->button(value)->setChecked(true);
    } else if (QAbstractButton* checked = buttons->checkedButton()) {
        // An exclusive group does not let its last checked button go.
        buttons->setExclusive(false);
        checked->setChecked(false);
        buttons->setExclusive(true);
    }
    QList<QAbstractButton*> all = buttons->buttons();
    BoxOf(*this)->setFocusProxy(value >= 0 ? buttons->button(value)
                                           : (all.isEmpty() ? nullptr : all.front()));
}

void TRadioGroup::RebuildButtons() {
    QGroupBox* box = BoxOf(*this);
    QButtonGroup* buttons = ButtonsOf(*this);
    auto* grid = static_cast<QGridLayout*>(box->layout());
    for (QAbstractButton* b : buttons->buttons()) {
        buttons->removeButton(b);
        delete b;
    }
    const int count = int(items_.size());
    const int rows = count / columns_ + (count % columns_ != 0);
    for (int i = 0; i < count; ++i) {
        auto* button = new TRadioItem(ToQString(items_[std::size_t(i)]), box);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        button->setFocusPolicy(GetTabStop() ? Qt::StrongFocus : Qt::ClickFocus);
        buttons->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
    }
    for (int row = 0; row < rows; ++row)
        grid->setRowStretch(row, 1);
    // A new widget posts itself a polish request, and destroying a widget whose
    // request is still pending searches all of the thread's posted events:
    // deliver the requests now, so that the items are destroyed in linear time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    SetItemIndex(itemIndex_);
}

void TRadioGroup::UserChecked(int index) {
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    BoxOf(*this)->setFocusProxy(ButtonsOf(*this)->button(index));
    Click();
}

} // namespace qel

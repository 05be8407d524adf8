// Internal to widgets/: the NOTIFY signals of a widget's properties, sent for
// each property whose value differs between two readings of them.
//
// A slot may delete the widget: once it has, the signals still to come are
// dropped, and nothing of the widget is read any more, since the report holds
// both readings itself.
#pragma once

#include <QPointer>

namespace qel::widgets {

template <class Widget> class TChangeReport {
  public:
    explicit TChangeReport(Widget& widget) : widget_(&widget), alive_(&widget) {}

    // Emits signal with now when it differs from was, while the widget lives.
    template <class Value, class Signal>
    void operator()(const Value& was, const Value& now, Signal signal) {
        if (was != now && alive_)
            Q_EMIT(widget_->*signal)(now);
    }
    // Whether no slot has deleted the widget.
    bool WidgetAlive() const { return !alive_.isNull(); }

  private:
    Widget* widget_;
    QPointer<Widget> alive_;
};

} // namespace qel::widgets

#pragma once

#include <QComboBox>

namespace Lumo {

// A list that is not measured twice for the same items. QComboBox measures the text of every item
// for its size hint, and measures them all again when it is first shown, though they are the same
// items: a list of two hundred years shapes two hundred texts each time. This list keeps the size
// it was given while it was hidden, when nothing it depends on has changed since; otherwise it
// asks QComboBox, so its sizes are always QComboBox's own. Its items are those of its own model.
class SizeCachingComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit SizeCachingComboBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The settings whose change makes QComboBox measure its items again (and the font and the
    // style, which change by events).
    struct Settings
    {
        SizeAdjustPolicy policy = AdjustToContentsOnFirstShow;
        int minimumContentsLength = 0;
        QSize iconSize;
        bool editable = false;

        friend bool operator==(const Settings &, const Settings &) = default;
    };

    Settings settings() const;
    void onItemsChanged();

    mutable Settings m_measuredWith;
    mutable QSize m_sizeHint;
    // Whether the size kept is the one QComboBox measures for the items it holds now. It keeps its
    // size while items change, unless it adjusts to every change.
    mutable bool m_measuredTheseItems = false;
    bool m_shown = false;
};

} // namespace Lumo

#include "sizecachingcombobox.h"

#include <QAbstractItemModel>
#include <QEvent>

namespace Lumo {

SizeCachingComboBox::SizeCachingComboBox(QWidget *parent) : QComboBox(parent)
{
    QAbstractItemModel *items = model();
    connect(items, &QAbstractItemModel::rowsInserted, this, &SizeCachingComboBox::onItemsChanged);
    connect(items, &QAbstractItemModel::rowsRemoved, this, &SizeCachingComboBox::onItemsChanged);
    connect(items, &QAbstractItemModel::dataChanged, this, &SizeCachingComboBox::onItemsChanged);
    connect(items, &QAbstractItemModel::modelReset, this, &SizeCachingComboBox::onItemsChanged);
    connect(items, &QAbstractItemModel::layoutChanged, this, &SizeCachingComboBox::onItemsChanged);
}

SizeCachingComboBox::Settings SizeCachingComboBox::settings() const
{
    return {sizeAdjustPolicy(), minimumContentsLength(), iconSize(), isEditable()};
}

void SizeCachingComboBox::onItemsChanged()
{
    // Only a list that adjusts to every change is measured anew; any other keeps its size.
    if (sizeAdjustPolicy() == AdjustToContents)
        m_sizeHint = QSize();
    m_measuredTheseItems = false;
}

QSize SizeCachingComboBox::sizeHint() const
{
    // Polishing may still set the font, so it comes before the size is kept.
    ensurePolished();
    if (const Settings now = settings(); !(now == m_measuredWith)) {
        m_measuredWith = now;
        m_sizeHint = QSize();
    }
    if (!m_sizeHint.isValid()) {
        m_sizeHint = QComboBox::sizeHint();
        m_measuredTheseItems = true;
    }
    return m_sizeHint;
}

void SizeCachingComboBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_sizeHint = QSize();
    QComboBox::changeEvent(event);
}

// QComboBox measures its items again when first shown: the size kept is that measurement, if it
// was made of the same items.
void SizeCachingComboBox::showEvent(QShowEvent *event)
{
    if (!m_shown && sizeAdjustPolicy() == AdjustToContentsOnFirstShow && !m_measuredTheseItems)
        m_sizeHint = QSize();
    m_shown = true;
    QComboBox::showEvent(event);
}

} // namespace Lumo

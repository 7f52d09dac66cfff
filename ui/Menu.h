#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QMenuBar;
class QWidget;

namespace ui {

// One item of a menu bar, named like the design (`N14`). An item with sub-items opens them and has
// no action of its own; a leaf item runs its click handler when chosen.
class MenuItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption)

public:
    MenuItem(QObject* owner, const QString& name, const QString& caption);

    const QString& caption() const { return caption_; }
    MenuItem* add(const QString& name, const QString& caption);
    const std::vector<MenuItem*>& items() const { return items_; }

    std::function<void()> OnClick;
    // Choosing the item: its click handler, through the event dispatcher.
    void click();

private:
    QString caption_;
    std::vector<MenuItem*> items_;
};

// A window's menu bar (`MainMenu1`), built as a tree of items and then put on its window.
class MainMenu : public QObject {
    Q_OBJECT

public:
    explicit MainMenu(QObject* owner, const QString& name = QStringLiteral("MainMenu1"));

    MenuItem* add(const QString& name, const QString& caption);
    const std::vector<MenuItem*>& items() const { return items_; }

    // Fills the bar with the tree as it stands now.
    void fill(QMenuBar& bar) const;

private:
    std::vector<MenuItem*> items_;
};

} // namespace ui

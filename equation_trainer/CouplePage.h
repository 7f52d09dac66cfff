#pragma once

#include <QWidget>

#include <functional>
#include <vector>

namespace ui {
class Label;
}

namespace trainer {

class ElementButton;

// Step 2: the activity row with the potentials, hydrogen in its place; the left button picks the
// anode, the right one the cathode.
class CouplePage : public QWidget {
    Q_OBJECT

public:
    explicit CouplePage(QWidget* parent);

    void showChosen(const QString& anode, const QString& cathode);
    void focusRow();

    std::function<void(const QString& symbol, bool asAnode)> OnPick;

private:
    std::vector<ElementButton*> elements_;
    ui::Label* anodeChosen_ = nullptr;
    ui::Label* cathodeChosen_ = nullptr;
};

} // namespace trainer

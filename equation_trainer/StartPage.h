#pragma once

#include "ChoiceButton.h"

#include "chemistry/Media.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;

namespace ui {
class SpeedButton;
}

namespace trainer {

// Step 1: the student's name and the medium, and the rule of the mark, known before the first
// answer.
class StartPage : public QWidget {
    Q_OBJECT

public:
    explicit StartPage(QWidget* parent);

    QString typedName() const;
    // Offers the name in the next run's list.
    static void rememberName(const QString& name);
    void showMedium(std::optional<chem::Medium> medium);
    void focusName();
    std::vector<ChoiceButton*>& media() { return media_; }

    std::function<void()> OnStart; // "Начать", or Enter in the name
    std::function<void(chem::Medium)> OnMedium;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* name_ = nullptr;
    std::vector<ChoiceButton*> media_;
    ui::SpeedButton* begin_ = nullptr;
};

} // namespace trainer

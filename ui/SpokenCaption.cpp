#include "SpokenCaption.h"

#include "Announcements.h"
#include "HelperObjects.h"
#include "Label.h"
#include "ReadingOrder.h"
#include "Timer.h"

#include <QAccessible>

namespace ui {

namespace {

// How long a word being typed may wait for its end before its name is spoken anyway.
constexpr int wordEndsWithinMs = 500;

bool listening = false;

class ListeningObserver final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { listening = active; }
};

// What a typed label has said so far: its name moves on a word or a line at a time.
class SpokenCaption final : public QObject {
public:
    SpokenCaption(Control& control, const QString& before) : QObject(&control), control_(control) {
        setObjectName(QStringLiteral("spokenCaption"));
        spoken_ = before; // until now its name was all of its caption
        wordEnd_ = new Timer(this, QStringLiteral("wordEndTimer"), wordEndsWithinMs);
        wordEnd_->OnTimer = [this] { speakAll(); };
    }

    const QString& spoken() const { return spoken_; }

    void typed(const QString& before) {
        const QString now = control_.caption();
        if (now.startsWith(before) && now.size() > before.size()) {
            const QString added = now.mid(before.size());
            QAccessibleTextInsertEvent inserted(&control_, static_cast<int>(before.size()), added);
            QAccessible::updateAccessibility(&inserted);
            // Typing adds a character a tick; a caption set whole is spoken whole at once.
            if (added.size() > 1 || added.back().isSpace() || added.back().isPunct())
                speakAll();
            else
                wordEnd_->start();
            return;
        }
        QAccessibleTextUpdateEvent updated(&control_, 0, before, now);
        QAccessible::updateAccessibility(&updated);
        speakAll();
    }

private:
    void speakAll() {
        wordEnd_->stop();
        const QString now = control_.caption();
        const bool sameWords = spokenName(spoken_) == spokenName(now);
        spoken_ = now;
        if (sameWords)
            return; // a blank after a word already spoken
        QAccessibleEvent changed(&control_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }

    Control& control_;
    QString spoken_;
    Timer* wordEnd_;
};

} // namespace

namespace {

// Latin letters that look like Cyrillic ones, as they slip into Russian words typed on the wrong
// keyboard layout ("Cплав" with a Latin C): a synthesiser would spell them out in another language.
const QString latinLookalikes = QStringLiteral("AaBCcEeHKkMOoPpTXxy");
const QString cyrillicOriginals = QStringLiteral("АаВСсЕеНКкМОоРрТХху");

bool isCyrillic(QChar letter) {
    return letter.script() == QChar::Script_Cyrillic;
}

// A word of Cyrillic letters with Latin look-alikes among them is read all in Cyrillic.
QString inOneAlphabet(const QString& text) {
    QString read = text;
    qsizetype start = 0;
    while (start < read.size()) {
        if (!read.at(start).isLetter()) {
            ++start;
            continue;
        }
        qsizetype end = start;
        bool cyrillic = false;
        while (end < read.size() && read.at(end).isLetter())
            cyrillic = isCyrillic(read.at(end++)) || cyrillic;
        if (cyrillic)
            for (qsizetype i = start; i < end; ++i)
                if (const qsizetype at = latinLookalikes.indexOf(read.at(i)); at >= 0)
                    read[i] = cyrillicOriginals.at(at);
        start = end;
    }
    return read;
}

} // namespace

QString spokenName(const QString& caption) {
    return inOneAlphabet(caption.simplified());
}

bool assistiveToolsListening() {
    return listening;
}

void followAssistiveTools() {
    static ListeningObserver observer;
    QAccessible::installActivationObserver(&observer);
}

void typedToItsEnd(Label& label) {
    if (label.caption().trimmed().isEmpty())
        return;
    if (label.focusPolicy() == Qt::NoFocus) {
        label.setFocusPolicy(Qt::TabFocus);
        putTabInReadingOrder(*label.window());
    }
    announceInTurn(*label.window(), label.caption());
}

const QString* spokenSoFar(const Control& control) {
    const SpokenCaption* spoken = helperOf<SpokenCaption>(control);
    return spoken ? &spoken->spoken() : nullptr;
}

void announceCaptionChange(Control& control, const QString& before) {
    if (!listening)
        return;
    if (!qobject_cast<Label*>(&control)) {
        QAccessibleEvent changed(&control, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
        return;
    }
    SpokenCaption* spoken = helperOf<SpokenCaption>(control);
    if (!spoken)
        spoken = new SpokenCaption(control, before);
    spoken->typed(before);
}

} // namespace ui

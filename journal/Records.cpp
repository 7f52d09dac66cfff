/*
 * Turns finished attempts and final test results into compact JSON and back. toJson() visits the
 * variant and picks the object() overload for the struct it holds; both overloads begin with
 * common(), which writes the fields the two structs share and a "kind" that recordFromJson() reads
 * to choose what to rebuild. Writing and reading agree only through the key names and kTime, so a
 * key changed on one side must change on the other.
 */
#include "Records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace journal {

namespace {

// Whole seconds with no zone: milliseconds and any UTC offset are lost on the way out, and the
// time is read back as local time.
const QString kTime = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

QJsonObject common(const QString& kind, const QString& id, const QString& student, const QString& className,
                   const QString& computer, const QDateTime& finished, int mark) {
    return {{"kind", kind},         {"id", id},
            {"student", student},   {"class", className},
            {"computer", computer}, {"finished", finished.toString(kTime)},
            {"mark", mark}};
}

QJsonObject object(const Attempt& a) {
    QJsonObject o =
        common(QStringLiteral("attempt"), a.id, a.student, a.className, a.computer, a.finished, a.mark);
    o.insert("medium", a.medium);
    o.insert("anode", a.anode);
    o.insert("cathode", a.cathode);
    QJsonArray steps;
    // Steps are written by position alone, so their order is part of the format.
    for (const bool right : a.rightFirstTime)
        steps.append(right);
    o.insert("steps", steps);
    return o;
}

QJsonObject object(const FinalTestResult& r) {
    QJsonObject o =
        common(QStringLiteral("final_test"), r.id, r.student, r.className, r.computer, r.finished, r.mark);
    o.insert("started", r.started.toString(kTime));
    QJsonArray chosen;
    QJsonArray right;
    for (const FinalAnswer& answer : r.answers) {
        chosen.append(answer.chosen);
        right.append(answer.right);
    }
    o.insert("chosen", chosen);
    o.insert("right", right);
    o.insert("right_count", r.rightCount);
    return o;
}

} // namespace

QString idOf(const Record& record) {
    return std::visit([](const auto& r) { return r.id; }, record);
}

QByteArray toJson(const Record& record) {
    return QJsonDocument(std::visit([](const auto& r) { return object(r); }, record))
        .toJson(QJsonDocument::Compact);
}

std::optional<Record> recordFromJson(const QByteArray& json) {
    // Text that does not parse gives an empty object, so the kind is empty too and the function
    // ends at nullopt.
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    const QString kind = o.value("kind").toString();
    // A missing key or one of the wrong type is not refused: it reads as an empty text, an invalid
    // time or a mark of 0.
    const auto fill = [&o](auto& r) {
        r.id = o.value("id").toString();
        r.student = o.value("student").toString();
        r.className = o.value("class").toString();
        r.computer = o.value("computer").toString();
        r.finished = QDateTime::fromString(o.value("finished").toString(), kTime);
        r.mark = o.value("mark").toInt();
    };
    if (kind == QLatin1String("attempt")) {
        Attempt a;
        fill(a);
        a.medium = o.value("medium").toString();
        a.anode = o.value("anode").toString();
        a.cathode = o.value("cathode").toString();
        const QJsonArray steps = o.value("steps").toArray();
        // A short array leaves the remaining steps as the struct initialises them, and extra
        // elements are ignored.
        for (int step = 0; step < kJudgedSteps && step < steps.size(); ++step)
            a.rightFirstTime[static_cast<size_t>(step)] = steps[step].toBool();
        return a;
    }
    if (kind == QLatin1String("final_test")) {
        FinalTestResult r;
        fill(r);
        r.started = QDateTime::fromString(o.value("started").toString(), kTime);
        const QJsonArray chosen = o.value("chosen").toArray();
        const QJsonArray right = o.value("right").toArray();
        for (int q = 0; q < kFinalQuestions && q < chosen.size() && q < right.size(); ++q)
            r.answers[static_cast<size_t>(q)] = {chosen[q].toInt(), right[q].toBool()};
        r.rightCount = o.value("right_count").toInt();
        return r;
    }
    return std::nullopt;
}

} // namespace journal

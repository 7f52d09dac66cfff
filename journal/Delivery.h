#pragma once

#include <QDateTime>
#include <QString>

namespace journal {

// What the server made of one record of a round.
struct Delivered {
    QString id;
    QString refusal; // empty: the server has it (now or from before); else why it will never take it
};

// Where a classroom computer stands, as its courier tells the server.
struct ComputerReport {
    QString computer;
    QString account;
    int waiting = 0;       // records in the outbox
    int setAside = 0;      // records the server refused, kept on the computer
    QString outboxProblem; // a code of outboxProblems() (OutboxProblems.h); empty: none
};

// A computer as the teacher's page of computers shows it: its last report and when it came.
struct ComputerStatus {
    QString school;
    QString computer;
    QString account;
    QString login; // the class login it reports with
    QDateTime lastContact;
    int waiting = 0;
    int setAside = 0;
    QString outboxProblem; // a code of outboxProblems(); outboxProblemText() gives its words
};

// A record the server turned away, kept with its reason for the teacher of its school.
struct SetAsideRecord {
    QString id;
    QString kind; // "final_test" or "attempt"
    QString reason;
    QDateTime setAsideAt;
    // As the record said, where it said so (it may hold anything).
    QString student;
    QString className;
    QString computer;
};

} // namespace journal

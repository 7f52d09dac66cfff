-- Version 1 of the journal's schema, as the first release made it: what a new journal starts from
-- and what an old one holds. The administrator's tool applies it to an empty database and the
-- later steps from there, each in the same transaction; it is never changed once released.

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tavrolin_student') THEN
        CREATE ROLE tavrolin_student NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tavrolin_teacher') THEN
        CREATE ROLE tavrolin_teacher NOLOGIN;
    END IF;
END
$$;

CREATE SCHEMA tavrolin;
REVOKE ALL ON SCHEMA tavrolin FROM PUBLIC;

CREATE TABLE tavrolin.schema_version (version integer NOT NULL);
INSERT INTO tavrolin.schema_version VALUES (1);

CREATE TABLE tavrolin.final_tests (
    id uuid PRIMARY KEY,
    student text NOT NULL CHECK (student <> ''),
    class text NOT NULL CHECK (class <> ''),
    computer text NOT NULL,
    started timestamptz NOT NULL,
    finished timestamptz NOT NULL,
    answers smallint[] NOT NULL CHECK (cardinality(answers) = 11 AND 0 <= ALL (answers) AND 4 >= ALL (answers)),
    right_answers boolean[] NOT NULL CHECK (cardinality(right_answers) = 11),
    right_count smallint NOT NULL CHECK (right_count BETWEEN 0 AND 11),
    mark smallint NOT NULL CHECK (mark BETWEEN 2 AND 5),
    received timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE tavrolin.attempts (
    id uuid PRIMARY KEY,
    student text NOT NULL,
    class text NOT NULL DEFAULT '',
    computer text NOT NULL,
    finished timestamptz NOT NULL,
    medium text NOT NULL,
    anode text NOT NULL,
    cathode text NOT NULL,
    couple_right boolean NOT NULL,
    reactions_right boolean NOT NULL,
    coefficients_right boolean NOT NULL,
    overall_right boolean NOT NULL,
    product_right boolean NOT NULL,
    mark smallint NOT NULL CHECK (mark BETWEEN 2 AND 5),
    received timestamptz NOT NULL DEFAULT now()
);

-- What the overview filters on: a class, a span of days, a name.
CREATE INDEX final_tests_class_finished ON tavrolin.final_tests (lower(class), finished);
CREATE INDEX final_tests_finished ON tavrolin.final_tests (finished);
CREATE INDEX attempts_class_finished ON tavrolin.attempts (lower(class), finished);
CREATE INDEX attempts_finished ON tavrolin.attempts (finished);
-- A trainer attempt carries no class: it is found by its student's name in the class's tests.
CREATE INDEX attempts_student ON tavrolin.attempts (lower(student));
CREATE INDEX final_tests_student ON tavrolin.final_tests (lower(class), lower(student));

CREATE VIEW tavrolin.final_test_results AS
    SELECT id, student, class, computer, started, finished, answers, right_answers AS "right",
           right_count, mark
    FROM tavrolin.final_tests;

CREATE VIEW tavrolin.trainer_attempts AS
    SELECT id, student, class, computer, finished, medium, anode, cathode, couple_right,
           reactions_right, coefficients_right, overall_right, product_right, mark
    FROM tavrolin.attempts;

GRANT USAGE ON SCHEMA tavrolin TO tavrolin_student, tavrolin_teacher;
GRANT SELECT ON tavrolin.schema_version TO tavrolin_student, tavrolin_teacher;
-- The columns a student's program writes, and no others: "received" is the server's own.
GRANT INSERT (id, student, class, computer, started, finished, answers, right_answers, right_count, mark)
    ON tavrolin.final_tests TO tavrolin_student;
GRANT INSERT (id, student, class, computer, finished, medium, anode, cathode, couple_right,
              reactions_right, coefficients_right, overall_right, product_right, mark)
    ON tavrolin.attempts TO tavrolin_student;
GRANT SELECT, DELETE ON tavrolin.final_tests, tavrolin.attempts TO tavrolin_teacher;
GRANT SELECT ON tavrolin.final_test_results, tavrolin.trainer_attempts TO tavrolin_teacher;

-- Version 4: each student's row of the overview and their couples of metals, kept by the server as
-- records come and go, so a school's overview reads a row per student however many records they
-- have; the index that finds a student's latest test; the final tests kept but not counted; and
-- the computers' reports as codes, bounded per login and hour.
--
-- A journal may come here from version 3 as released, or from one the tools of the days between
-- made with some of these tables already: whatever of them it holds is made afresh, from the
-- records, which they only sum.

DROP TRIGGER IF EXISTS counted ON tavrolin.final_tests;
DROP TRIGGER IF EXISTS counted ON tavrolin.attempts;
DROP TRIGGER IF EXISTS recounted ON tavrolin.final_tests;
DROP TRIGGER IF EXISTS recounted ON tavrolin.attempts;
DROP TABLE IF EXISTS tavrolin.student_couples, tavrolin.couples, tavrolin.students;

DROP INDEX IF EXISTS tavrolin.final_tests_student;
CREATE INDEX final_tests_student ON tavrolin.final_tests (school, class_folded, student_folded, finished DESC, id DESC);

CREATE TABLE tavrolin.students (
    school integer NOT NULL REFERENCES tavrolin.schools,
    class_folded text NOT NULL,
    student_folded text NOT NULL,
    student text NOT NULL, -- as first written
    class text NOT NULL,
    tests integer NOT NULL DEFAULT 0,
    first_test uuid,
    first_finished timestamptz,
    latest_test uuid,
    latest_finished timestamptz,
    attempts integer NOT NULL DEFAULT 0,
    best_mark smallint,
    couple_right integer NOT NULL DEFAULT 0,
    reactions_right integer NOT NULL DEFAULT 0,
    coefficients_right integer NOT NULL DEFAULT 0,
    overall_right integer NOT NULL DEFAULT 0,
    product_right integer NOT NULL DEFAULT 0,
    -- The records whose count or mark the student's screen showed otherwise than the server's.
    screen_differing_tests integer NOT NULL DEFAULT 0,
    screen_differing_attempts integer NOT NULL DEFAULT 0,
    -- The final tests kept but not counted (tavrolin.final_test_doubt()).
    doubted_tests integer NOT NULL DEFAULT 0,
    PRIMARY KEY (school, class_folded, student_folded)
);

-- Each student's attempts at each couple of metals in each medium: the couples of any students the
-- overview shows are the sums of theirs.
CREATE TABLE tavrolin.student_couples (
    school integer NOT NULL REFERENCES tavrolin.schools,
    class_folded text NOT NULL,
    student_folded text NOT NULL,
    medium text NOT NULL,
    anode text NOT NULL,
    cathode text NOT NULL,
    attempts integer NOT NULL,
    couple_right integer NOT NULL,
    reactions_right integer NOT NULL,
    coefficients_right integer NOT NULL,
    overall_right integer NOT NULL,
    product_right integer NOT NULL,
    PRIMARY KEY (school, class_folded, student_folded, medium, anode, cathode)
);

-- A final test received long after it finished, or that lasted hours, is kept but not counted,
-- the ones received before this version too.
ALTER TABLE tavrolin.final_tests ADD COLUMN doubt text
    CHECK (doubt IN ('received_late', 'too_long'));
UPDATE tavrolin.final_tests SET doubt = tavrolin.final_test_doubt(started, finished, received)
    WHERE tavrolin.final_test_doubt(started, finished, received) IS NOT NULL;

SELECT tavrolin.recount_students(NULL);
CREATE TRIGGER counted AFTER INSERT ON tavrolin.final_tests REFERENCING NEW TABLE AS added
    FOR EACH STATEMENT EXECUTE FUNCTION tavrolin.count_final_tests();
CREATE TRIGGER counted AFTER INSERT ON tavrolin.attempts REFERENCING NEW TABLE AS added
    FOR EACH STATEMENT EXECUTE FUNCTION tavrolin.count_attempts();
CREATE TRIGGER recounted AFTER DELETE ON tavrolin.final_tests REFERENCING OLD TABLE AS gone
    FOR EACH STATEMENT EXECUTE FUNCTION tavrolin.recount_after_delete();
CREATE TRIGGER recounted AFTER DELETE ON tavrolin.attempts REFERENCING OLD TABLE AS gone
    FOR EACH STATEMENT EXECUTE FUNCTION tavrolin.recount_after_delete();

ALTER TABLE tavrolin.students ENABLE ROW LEVEL SECURITY;
ALTER TABLE tavrolin.student_couples ENABLE ROW LEVEL SECURITY;
CREATE POLICY own_school ON tavrolin.students FOR SELECT TO tavrolin_teacher
    USING (school = (SELECT tavrolin.school_of(current_user)));
CREATE POLICY every_school ON tavrolin.students FOR SELECT TO tavrolin_district USING (true);
CREATE POLICY own_school ON tavrolin.student_couples FOR SELECT TO tavrolin_teacher
    USING (school = (SELECT tavrolin.school_of(current_user)));
CREATE POLICY every_school ON tavrolin.student_couples FOR SELECT TO tavrolin_district USING (true);
GRANT SELECT ON tavrolin.students, tavrolin.student_couples TO tavrolin_teacher, tavrolin_district;

-- The computer reports each class login made in the last hour (tavrolin.report_computer()), and
-- the outbox problems as the courier's codes: the words older couriers sent say the outbox could
-- not be opened or written.
CREATE TABLE tavrolin.computer_reports (
    login name NOT NULL,
    reported timestamptz NOT NULL
);
CREATE INDEX computer_reports_login ON tavrolin.computer_reports (login, reported);
ALTER TABLE tavrolin.computer_reports ENABLE ROW LEVEL SECURITY;
UPDATE tavrolin.computers SET outbox_problem = 'cannot_open'
    WHERE outbox_problem NOT IN (SELECT tavrolin.outbox_problems());

-- The planner learns the new rows before the first overview asks.
ANALYZE tavrolin.final_tests, tavrolin.attempts, tavrolin.students, tavrolin.student_couples;

UPDATE tavrolin.schema_version SET version = 4;

-- The journal's functions, made again by every run of the administrator's tool (so a corrected
-- function reaches a journal without a new version of its tables). The functions the tool writes
-- from the programs' own tables come before these: fold(), has_hidden_characters(),
-- has_piled_marks(), has_letter(), final_test_key(), final_test_mark(), final_test_marks(),
-- trainer_media(), trainer_metals(), trainer_mark(), trainer_marks() and the longest texts the
-- journal keeps.
--
-- A student's login may call add_records, add_final_test, add_attempt and report_computer and
-- nothing else. They run as tavrolin_owner, whom nobody logs in as, with a search path of their
-- own (the helpers they call name every object by its schema, and stay plain SQL the planner can
-- fold into the query); they take the school and the login from the connection, never from what is sent; they
-- score the final test themselves, and they turn a record away with a reason rather than store
-- what the programs could not have written. Their messages name no student, so the server's log
-- never holds one.

-- A limit a login was given (ALTER ROLE ... SET, by the administrator's tool), as an interval; NULL
-- when it has none. A session may change its own value, never its login's.
CREATE OR REPLACE FUNCTION tavrolin.login_limit(login oid, setting text) RETURNS interval
    LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp
    AS $$
    SELECT CASE WHEN value ~ '^[0-9]+$' THEN value::bigint * interval '1 millisecond' ELSE value::interval END
    FROM (SELECT substr(entry, length(setting) + 2) AS value
          FROM pg_catalog.pg_db_role_setting, unnest(setconfig) AS entry
          WHERE setrole = login AND setdatabase = 0 AND entry LIKE setting || '=%') AS given
    WHERE value <> '0'
    $$;

-- Ends the sessions of class logins that have outlasted their login's limits: a statement running
-- past its statement_timeout, a transaction left open past idle_in_transaction_session_timeout, a
-- connection idle past idle_session_timeout, or a transaction kept alive with statement after
-- statement. A student's session may lift those limits for itself, and could then hold the class's
-- lock on its records or every connection the class may have (in any database of the server: the
-- role's connection limit counts them all); every call a program makes (a round of records, a
-- report, a sign-in) ends such sessions first, a second after the limit would have ended them.
CREATE OR REPLACE FUNCTION tavrolin.end_overlong_sessions() RETURNS void
    LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
    AS $$
BEGIN
    PERFORM pg_terminate_backend(a.pid)
    FROM pg_catalog.pg_stat_activity AS a
    JOIN tavrolin.logins AS l ON l.login = a.usename AND l.kind = 'class'
    WHERE a.pid <> pg_backend_pid()
          AND (CASE
                  WHEN a.state = 'active' THEN
                      clock_timestamp() - a.query_start
                          > tavrolin.login_limit(a.usesysid, 'statement_timeout') + interval '1 second'
                  WHEN a.state LIKE 'idle in transaction%' THEN
                      clock_timestamp() - a.state_change
                          > tavrolin.login_limit(a.usesysid, 'idle_in_transaction_session_timeout')
                            + interval '1 second'
                  WHEN a.state = 'idle' THEN
                      clock_timestamp() - a.state_change
                          > tavrolin.login_limit(a.usesysid, 'idle_session_timeout') + interval '1 second'
                  ELSE false
              END
               -- A program's every call is one statement: a transaction kept open past one
               -- statement's and one idle spell's limits is kept alive to hold the class's lock.
               OR clock_timestamp() - a.xact_start
                      > tavrolin.login_limit(a.usesysid, 'statement_timeout')
                        + tavrolin.login_limit(a.usesysid, 'idle_in_transaction_session_timeout')
                        + interval '1 second');
END
$$;

CREATE OR REPLACE FUNCTION tavrolin.journal_version() RETURNS integer
    LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
    AS $$
BEGIN
    PERFORM tavrolin.end_overlong_sessions();
    RETURN (SELECT max(version) FROM tavrolin.schema_version);
END
$$;

-- The school of a login; NULL for a district's reader and for a login the tool did not make.
CREATE OR REPLACE FUNCTION tavrolin.school_of(who name) RETURNS integer
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
    AS $$ SELECT school FROM tavrolin.logins WHERE login = who $$;

-- Why a text cannot be kept as `what`, or NULL when it can.
CREATE OR REPLACE FUNCTION tavrolin.text_problem(value text, what text, longest integer, letter_needed boolean,
                                                 empty_allowed boolean) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$
    SELECT CASE
        WHEN value IS NULL THEN what || ': нет значения'
        WHEN length(value) > longest THEN what || ': длиннее ' || longest || ' знаков'
        WHEN tavrolin.has_hidden_characters(value) THEN what || ': управляющие или невидимые знаки'
        WHEN tavrolin.has_piled_marks(value) THEN what || ': слишком много знаков над одной буквой'
        WHEN btrim(value) = '' AND NOT empty_allowed THEN what || ': пусто'
        WHEN letter_needed AND NOT tavrolin.has_letter(value) THEN what || ': ни одной буквы'
    END
$$;

-- Why the times of a record cannot be kept: none, not a real moment, out of order, later than
-- the server's clock allows, or older than `oldest` (NULL: any age).
CREATE OR REPLACE FUNCTION tavrolin.times_problem(started timestamptz, finished timestamptz,
                                                  oldest timestamptz) RETURNS text
    LANGUAGE sql STABLE
    AS $$
    SELECT CASE
        WHEN started IS NULL OR finished IS NULL THEN 'время: нет значения'
        WHEN NOT isfinite(started) OR NOT isfinite(finished) THEN 'время: не дата'
        WHEN started > finished THEN 'время: начало позже окончания'
        WHEN finished > now() + interval '5 minutes' THEN 'время: позже часов сервера'
        WHEN oldest IS NOT NULL AND started < oldest THEN 'время: запись старше года'
    END
$$;

-- Why the 11 chosen options cannot be kept: each from 0 (no answer) to the question's options.
CREATE OR REPLACE FUNCTION tavrolin.answers_problem(answers smallint[]) RETURNS text
    LANGUAGE sql STABLE
    AS $$
    SELECT CASE
        WHEN answers IS NULL THEN 'ответы: нет значения'
        WHEN array_ndims(answers) IS DISTINCT FROM 1 OR array_lower(answers, 1) <> 1
             OR cardinality(answers) <> (SELECT count(*) FROM tavrolin.final_test_key())
            THEN 'ответы: не ' || (SELECT count(*) FROM tavrolin.final_test_key()) || ' ответов подряд'
        WHEN array_position(answers, NULL) IS NOT NULL THEN 'ответы: пропуск в ответе на вопрос '
            || array_position(answers, NULL)
        ELSE (SELECT 'ответы: на вопрос ' || k.question || ' нет варианта ' || answers[k.question]
              FROM tavrolin.final_test_key() k
              WHERE answers[k.question] NOT BETWEEN 0 AND k.options
              ORDER BY k.question LIMIT 1)
    END
$$;

-- The final test scored against the key: which answers are right, how many, and the mark. One
-- row, declared as a table so that the planner folds it into the query that scores.
CREATE OR REPLACE FUNCTION tavrolin.score(answers smallint[])
    RETURNS TABLE (right_answers boolean[], right_count smallint, mark smallint)
    LANGUAGE sql IMMUTABLE
    AS $$
    SELECT tavrolin.right_answers(answers), tavrolin.right_count(answers),
           tavrolin.final_test_mark(tavrolin.right_count(answers))
$$;

-- Why the student's name, the class or the computer cannot be kept; the trainer asks no class.
CREATE OR REPLACE FUNCTION tavrolin.sender_problem(student text, class text, computer text,
                                                   class_asked boolean) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$
    SELECT coalesce(
        tavrolin.text_problem(student, 'имя ученика', tavrolin.longest_name(), true, false),
        tavrolin.text_problem(class, 'класс', tavrolin.longest_class(), false, NOT class_asked),
        tavrolin.text_problem(computer, 'имя компьютера', tavrolin.longest_computer(), false, true))
$$;

CREATE OR REPLACE FUNCTION tavrolin.final_test_problem(student text, class text, computer text,
                                                       started timestamptz, finished timestamptz,
                                                       answers smallint[], shown_right_count integer,
                                                       shown_mark integer, oldest timestamptz) RETURNS text
    LANGUAGE sql STABLE
    AS $$
    SELECT coalesce(
        tavrolin.sender_problem(student, class, computer, true),
        tavrolin.times_problem(started, finished, oldest),
        tavrolin.answers_problem(answers),
        CASE WHEN shown_right_count IS NULL
                  OR shown_right_count NOT BETWEEN 0 AND (SELECT count(*) FROM tavrolin.final_test_key())
            THEN 'число верных ответов на экране: нет такого числа' END,
        CASE WHEN shown_mark IS NULL OR shown_mark NOT IN (SELECT tavrolin.final_test_marks())
            THEN 'оценка на экране: нет такой оценки' END)
$$;

CREATE OR REPLACE FUNCTION tavrolin.attempt_problem(student text, class text, computer text,
                                                    finished timestamptz, medium text, anode text,
                                                    cathode text, steps boolean[], shown_mark integer,
                                                    oldest timestamptz) RETURNS text
    LANGUAGE sql STABLE
    AS $$
    SELECT coalesce(
        tavrolin.sender_problem(student, class, computer, false),
        tavrolin.times_problem(finished, finished, oldest),
        CASE WHEN medium IS NULL OR medium NOT IN (SELECT tavrolin.trainer_media())
            THEN 'среда: не из тренажёра' END,
        CASE WHEN anode IS NULL OR anode NOT IN (SELECT tavrolin.trainer_metals())
            THEN 'анод: не металл тренажёра' END,
        CASE WHEN cathode IS NULL OR cathode NOT IN (SELECT tavrolin.trainer_metals())
            THEN 'катод: не металл тренажёра' END,
        CASE WHEN anode = cathode THEN 'анод и катод: один металл' END,
        CASE WHEN steps IS NULL OR array_ndims(steps) IS DISTINCT FROM 1 OR array_lower(steps, 1) <> 1
                  OR cardinality(steps) <> tavrolin.trainer_steps() OR array_position(steps, NULL) IS NOT NULL
            THEN 'шаги: не ' || tavrolin.trainer_steps() || ' ответов подряд' END,
        CASE WHEN shown_mark IS NULL OR shown_mark NOT IN (SELECT tavrolin.trainer_marks())
            THEN 'оценка на экране: нет такой оценки' END)
$$;

-- The class login this connection came in on, locked until the transaction ends so that its
-- records are counted one round after another, and the records it may still add this hour.
CREATE OR REPLACE FUNCTION tavrolin.class_login_allowance() RETURNS integer
    LANGUAGE plpgsql VOLATILE SET search_path = pg_catalog, pg_temp
    AS $$
DECLARE
    hourly integer;
BEGIN
    -- A session of the class that lifted its limits may hold this lock.
    PERFORM tavrolin.end_overlong_sessions();
    SELECT records_per_hour INTO hourly FROM tavrolin.logins
        WHERE login = session_user AND kind = 'class' FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'this login is not a class login of a school in this journal'
            USING ERRCODE = 'TV002';
    END IF;
    RETURN hourly
        - (SELECT count(*) FROM tavrolin.final_tests
           WHERE login = session_user AND received > now() - interval '1 hour')
        - (SELECT count(*) FROM tavrolin.attempts
           WHERE login = session_user AND received > now() - interval '1 hour');
END
$$;

-- What is left of the allowance once a record is, or is not, added; past it, the round fails whole.
CREATE OR REPLACE FUNCTION tavrolin.after_adding(added boolean, allowance integer) RETURNS integer
    LANGUAGE plpgsql VOLATILE SET search_path = pg_catalog, pg_temp
    AS $$
BEGIN
    IF added AND allowance < 1 THEN
        RAISE EXCEPTION 'this class login has added as many records as it may in an hour'
            USING ERRCODE = 'TV001';
    END IF;
    RETURN allowance - CASE WHEN added THEN 1 ELSE 0 END;
END
$$;

-- Why a final test the journal keeps is not counted as one the student took (NULL: it is):
-- 'received_late', its computer sent it more than 30 days after it was finished (an outbox holds
-- what it could not send through some weeks without the network; a test older than that on
-- arrival was most likely written with a date of its own), or 'too_long', it lasted more than 3
-- hours (eleven questions, answered in a lesson). Such a test is kept and shown to the teacher
-- with the reason, but is never a student's first or latest test.
CREATE OR REPLACE FUNCTION tavrolin.final_test_doubt(started timestamptz, finished timestamptz,
                                                     received timestamptz) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$
    SELECT CASE
        WHEN received - finished > interval '30 days' THEN 'received_late'
        WHEN finished - started > interval '3 hours' THEN 'too_long'
    END
$$;

-- Stores one final test unless it is there already; returns why it cannot be kept, or NULL, and
-- whether a row was added.
CREATE OR REPLACE FUNCTION tavrolin.store_final_test(record_id uuid, student text, class text, computer text,
                                                     started timestamptz, finished timestamptz,
                                                     answers smallint[], shown_right_count integer,
                                                     shown_mark integer, OUT refusal text, OUT added boolean)
    LANGUAGE plpgsql VOLATILE SET search_path = pg_catalog, pg_temp
    AS $$
DECLARE
    scored record;
BEGIN
    added := false;
    refusal := CASE WHEN record_id IS NULL THEN 'номер записи: нет значения' END;
    refusal := coalesce(refusal, tavrolin.final_test_problem(student, class, computer, started, finished,
        answers, shown_right_count, shown_mark, now() - interval '1 year'));
    IF refusal IS NOT NULL THEN
        RETURN;
    END IF;
    SELECT * INTO scored FROM tavrolin.score(answers);
    INSERT INTO tavrolin.final_tests (id, school, login, student, student_folded, class, class_folded,
                                      computer, started, finished, answers, right_answers, right_count,
                                      mark, shown_right_count, shown_mark, doubt)
    VALUES (record_id, tavrolin.school_of(session_user), session_user, student, tavrolin.fold(student),
            class, tavrolin.fold(class), computer, started, finished, answers, scored.right_answers,
            scored.right_count, scored.mark, shown_right_count, shown_mark,
            tavrolin.final_test_doubt(started, finished, now()))
    ON CONFLICT DO NOTHING;
    added := FOUND;
END
$$;

CREATE OR REPLACE FUNCTION tavrolin.store_attempt(record_id uuid, student text, class text, computer text,
                                                  finished timestamptz, medium text, anode text,
                                                  cathode text, steps boolean[], shown_mark integer,
                                                  OUT refusal text, OUT added boolean)
    LANGUAGE plpgsql VOLATILE SET search_path = pg_catalog, pg_temp
    AS $$
BEGIN
    added := false;
    refusal := CASE WHEN record_id IS NULL THEN 'номер записи: нет значения' END;
    refusal := coalesce(refusal, tavrolin.attempt_problem(student, class, computer, finished, medium, anode,
        cathode, steps, shown_mark, now() - interval '1 year'));
    IF refusal IS NOT NULL THEN
        RETURN;
    END IF;
    INSERT INTO tavrolin.attempts (id, school, login, student, student_folded, class, class_folded,
                                   computer, finished, medium, anode, cathode, couple_right,
                                   reactions_right, coefficients_right, overall_right, product_right,
                                   mark, shown_mark)
    VALUES (record_id, tavrolin.school_of(session_user), session_user, student, tavrolin.fold(student),
            class, tavrolin.fold(class), computer, finished, medium, anode, cathode, steps[1], steps[2],
            steps[3], steps[4], steps[5],
            tavrolin.trainer_mark((SELECT count(*) FROM unnest(steps) s WHERE s)::integer), shown_mark)
    ON CONFLICT DO NOTHING;
    added := FOUND;
END
$$;

-- A final test from a student's program: NULL when the journal has it (now or before), else why
-- it cannot be kept.
CREATE OR REPLACE FUNCTION tavrolin.add_final_test(record_id uuid, student text, class text, computer text,
                                                   started timestamptz, finished timestamptz,
                                                   answers smallint[], shown_right_count integer,
                                                   shown_mark integer) RETURNS text
    LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
    AS $$
DECLARE
    allowance integer := tavrolin.class_login_allowance();
    stored record;
BEGIN
    SELECT * INTO stored FROM tavrolin.store_final_test(record_id, student, class, computer, started, finished,
                                                        answers, shown_right_count, shown_mark);
    PERFORM tavrolin.after_adding(stored.added, allowance);
    RETURN stored.refusal;
END
$$;

CREATE OR REPLACE FUNCTION tavrolin.add_attempt(record_id uuid, student text, class text, computer text,
                                                finished timestamptz, medium text, anode text, cathode text,
                                                steps boolean[], shown_mark integer) RETURNS text
    LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
    AS $$
DECLARE
    allowance integer := tavrolin.class_login_allowance();
    stored record;
BEGIN
    SELECT * INTO stored FROM tavrolin.store_attempt(record_id, student, class, computer, finished, medium,
                                                     anode, cathode, steps, shown_mark);
    PERFORM tavrolin.after_adding(stored.added, allowance);
    RETURN stored.refusal;
END
$$;

-- A JSON value read as the type a record's field has, or NULL when it is not one.
CREATE OR REPLACE FUNCTION tavrolin.json_text(value jsonb) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT CASE WHEN jsonb_typeof(value) = 'string' THEN value #>> '{}' END $$;

-- Seconds since 1970 as the programs send them, within what a timestamp holds.
CREATE OR REPLACE FUNCTION tavrolin.json_time(value jsonb) RETURNS timestamptz
    LANGUAGE sql IMMUTABLE
    AS $$
    SELECT CASE WHEN jsonb_typeof(value) = 'number' AND value::numeric BETWEEN -1e10 AND 1e11
        THEN to_timestamp(value::numeric::double precision) END
$$;

CREATE OR REPLACE FUNCTION tavrolin.json_integer(value jsonb) RETURNS integer
    LANGUAGE sql IMMUTABLE
    AS $$
    SELECT CASE WHEN jsonb_typeof(value) = 'number' AND value::numeric BETWEEN -1e6 AND 1e6
                     AND value::numeric = trunc(value::numeric)
        THEN value::numeric::integer END
$$;

-- A list whose items that are not small whole numbers become NULL (and the record is turned away
-- for them); NULL when it is not a list.
CREATE OR REPLACE FUNCTION tavrolin.json_options(value jsonb) RETURNS smallint[]
    LANGUAGE sql IMMUTABLE
    AS $$
    SELECT CASE WHEN jsonb_typeof(value) = 'array' THEN
        coalesce((SELECT array_agg(CASE WHEN tavrolin.json_integer(item) BETWEEN -32768 AND 32767
                                        THEN tavrolin.json_integer(item)::smallint END ORDER BY n)
                  FROM jsonb_array_elements(value) WITH ORDINALITY AS items(item, n)), '{}')
    END
$$;

CREATE OR REPLACE FUNCTION tavrolin.json_booleans(value jsonb) RETURNS boolean[]
    LANGUAGE sql IMMUTABLE
    AS $$
    SELECT CASE WHEN jsonb_typeof(value) = 'array' THEN
        coalesce((SELECT array_agg(CASE WHEN jsonb_typeof(item) = 'boolean' THEN item::boolean END ORDER BY n)
                  FROM jsonb_array_elements(value) WITH ORDINALITY AS items(item, n)), '{}')
    END
$$;

-- A round of records from a student's program, a JSON list of at most 1,000 objects:
--   {"kind": "final_test", "id": UUID, "student", "class", "computer": text,
--    "started", "finished": seconds since 1970, "answers": [11 options, 0 for none],
--    "right_count", "mark": what the screen showed}
--   {"kind": "attempt", "id", "student", "class", "computer", "finished",
--    "medium", "anode", "cathode", "steps": [5 booleans, each step right at the first try],
--    "mark": what the screen showed}
-- One row back for each, in order: its id and why it cannot be kept, NULL when the journal has it
-- (now or before). A round that would take the login past its records for the hour stores none.
CREATE OR REPLACE FUNCTION tavrolin.add_records(records jsonb)
    RETURNS TABLE (id text, refusal text)
    LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
    AS $$
DECLARE
    allowance integer := tavrolin.class_login_allowance();
    item jsonb;
    record_id uuid;
    added boolean;
BEGIN
    IF jsonb_typeof(records) IS DISTINCT FROM 'array' THEN
        RAISE EXCEPTION 'the records are not a JSON list' USING ERRCODE = '22023';
    END IF;
    IF jsonb_array_length(records) > 1000 THEN
        RAISE EXCEPTION 'a round holds at most 1000 records' USING ERRCODE = '54000';
    END IF;
    FOR item IN SELECT value FROM jsonb_array_elements(records) LOOP
        id := coalesce(tavrolin.json_text(item -> 'id'), '');
        record_id := CASE WHEN id ~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$'
                          THEN id::uuid END;
        added := false;
        IF record_id IS NULL THEN
            refusal := 'номер записи: не UUID';
        ELSIF tavrolin.json_text(item -> 'kind') = 'final_test' THEN
            SELECT s.refusal, s.added INTO refusal, added FROM tavrolin.store_final_test(record_id,
                tavrolin.json_text(item -> 'student'), tavrolin.json_text(item -> 'class'),
                tavrolin.json_text(item -> 'computer'), tavrolin.json_time(item -> 'started'),
                tavrolin.json_time(item -> 'finished'), tavrolin.json_options(item -> 'answers'),
                tavrolin.json_integer(item -> 'right_count'), tavrolin.json_integer(item -> 'mark')) s;
        ELSIF tavrolin.json_text(item -> 'kind') = 'attempt' THEN
            SELECT s.refusal, s.added INTO refusal, added FROM tavrolin.store_attempt(record_id,
                tavrolin.json_text(item -> 'student'), tavrolin.json_text(item -> 'class'),
                tavrolin.json_text(item -> 'computer'), tavrolin.json_time(item -> 'finished'),
                tavrolin.json_text(item -> 'medium'), tavrolin.json_text(item -> 'anode'),
                tavrolin.json_text(item -> 'cathode'), tavrolin.json_booleans(item -> 'steps'),
                tavrolin.json_integer(item -> 'mark')) s;
        ELSE
            refusal := 'вид записи: не итоговый тест и не попытка тренажёра';
        END IF;
        allowance := tavrolin.after_adding(added, allowance);
        RETURN NEXT;
    END LOOP;
END
$$;

-- Where a classroom computer stands, as its program last said: records waiting to be sent and set
-- aside, and what is wrong with its outbox (one of the courier's codes; empty: nothing). The
-- login a report came in on is the server's own fact; the computer's name, its account and its
-- counts are the computer's word, and a student with the class's login may send any. So a login
-- reports no more often in an hour than it may add records (past that its reports are not kept),
-- and a login at its number of computers makes room by dropping the one heard from longest ago,
-- so computers made up once cannot keep real ones out.
CREATE OR REPLACE FUNCTION tavrolin.report_computer(reported_computer text, reported_account text,
                                                    records_waiting integer, records_set_aside integer,
                                                    problem text) RETURNS void
    LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
    AS $$
DECLARE
    login_school integer := tavrolin.school_of(session_user);
    refused text := coalesce(
        tavrolin.text_problem(reported_computer, 'имя компьютера', tavrolin.longest_computer(), false, true),
        tavrolin.text_problem(reported_account, 'учётная запись', tavrolin.longest_account(), false, true),
        CASE WHEN problem IS NULL OR problem NOT IN (SELECT tavrolin.outbox_problems())
             THEN 'неполадка: не из тех, о которых сообщает программа' END,
        CASE WHEN records_waiting IS NULL OR records_set_aside IS NULL OR records_waiting < 0
                  OR records_set_aside < 0 THEN 'число записей: нет такого числа' END);
    hourly integer;
BEGIN
    PERFORM tavrolin.end_overlong_sessions();
    SELECT records_per_hour INTO hourly FROM tavrolin.logins WHERE login = session_user AND kind = 'class';
    IF NOT FOUND THEN
        RAISE EXCEPTION 'this login is not a class login of a school in this journal' USING ERRCODE = 'TV002';
    END IF;
    IF refused IS NOT NULL THEN
        RAISE EXCEPTION 'the computer''s report cannot be kept: %', refused USING ERRCODE = '22023';
    END IF;
    DELETE FROM tavrolin.computer_reports WHERE login = session_user AND reported <= now() - interval '1 hour';
    IF (SELECT count(*) FROM tavrolin.computer_reports WHERE login = session_user) >= hourly THEN
        RETURN;
    END IF;
    INSERT INTO tavrolin.computer_reports (login, reported) VALUES (session_user, now());
    UPDATE tavrolin.computers
        SET login = session_user, last_contact = now(), waiting = records_waiting,
            set_aside = records_set_aside, outbox_problem = problem
        WHERE school = login_school AND computer = reported_computer AND account = reported_account;
    IF FOUND THEN
        RETURN;
    END IF;
    IF (SELECT count(*) FROM tavrolin.computers WHERE login = session_user) >= 500 THEN
        DELETE FROM tavrolin.computers c
            USING (SELECT school, computer, account FROM tavrolin.computers WHERE login = session_user
                   ORDER BY last_contact, computer, account LIMIT 1) oldest
            WHERE c.school = oldest.school AND c.computer = oldest.computer AND c.account = oldest.account;
    END IF;
    INSERT INTO tavrolin.computers (school, login, computer, account, last_contact, waiting, set_aside,
                                    outbox_problem)
    VALUES (login_school, session_user, reported_computer, reported_account, now(), records_waiting,
            records_set_aside, problem)
    ON CONFLICT (school, computer, account) DO UPDATE
        SET login = excluded.login, last_contact = excluded.last_contact, waiting = excluded.waiting,
            set_aside = excluded.set_aside, outbox_problem = excluded.outbox_problem;
END
$$;

-- The overview's row of each student (tavrolin.students) and their couples
-- (tavrolin.student_couples) as records come: once a statement, from the rows it added taken together, so
-- that a round of records, or a whole year's loaded at once, touches each row once. A final test
-- counts and may be the first or the latest; an attempt adds to the sums. The tables' owner keeps
-- them, whoever adds or deletes.
CREATE OR REPLACE FUNCTION tavrolin.count_final_tests() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
    AS $$
BEGIN
    INSERT INTO tavrolin.students AS s (school, class_folded, student_folded, student, class, tests, first_test,
                                        first_finished, latest_test, latest_finished, screen_differing_tests,
                                        doubted_tests)
    SELECT a.school, a.class_folded, a.student_folded, (array_agg(a.student ORDER BY a.finished, a.id))[1],
           (array_agg(a.class ORDER BY a.finished, a.id))[1], count(*) FILTER (WHERE a.doubt IS NULL),
           (array_agg(a.id ORDER BY a.finished, a.id) FILTER (WHERE a.doubt IS NULL))[1],
           min(a.finished) FILTER (WHERE a.doubt IS NULL),
           (array_agg(a.id ORDER BY a.finished DESC, a.id DESC) FILTER (WHERE a.doubt IS NULL))[1],
           max(a.finished) FILTER (WHERE a.doubt IS NULL),
           count(*) FILTER (WHERE a.doubt IS NULL AND (a.shown_right_count <> a.right_count OR a.shown_mark <> a.mark)),
           count(*) FILTER (WHERE a.doubt IS NOT NULL)
    FROM added a GROUP BY a.school, a.class_folded, a.student_folded
    ON CONFLICT (school, class_folded, student_folded) DO UPDATE SET
        tests = s.tests + excluded.tests,
        screen_differing_tests = s.screen_differing_tests + excluded.screen_differing_tests,
        doubted_tests = s.doubted_tests + excluded.doubted_tests,
        first_test = CASE WHEN excluded.first_test IS NULL THEN s.first_test
                          WHEN s.first_test IS NULL
                               OR (excluded.first_finished, excluded.first_test) < (s.first_finished, s.first_test)
                          THEN excluded.first_test ELSE s.first_test END,
        first_finished = CASE WHEN excluded.first_test IS NULL THEN s.first_finished
                              WHEN s.first_test IS NULL
                                   OR (excluded.first_finished, excluded.first_test) < (s.first_finished, s.first_test)
                              THEN excluded.first_finished ELSE s.first_finished END,
        latest_test = CASE WHEN excluded.latest_test IS NULL THEN s.latest_test
                           WHEN s.latest_test IS NULL
                                OR (excluded.latest_finished, excluded.latest_test) > (s.latest_finished, s.latest_test)
                           THEN excluded.latest_test ELSE s.latest_test END,
        latest_finished = CASE WHEN excluded.latest_test IS NULL THEN s.latest_finished
                               WHEN s.latest_test IS NULL
                                    OR (excluded.latest_finished, excluded.latest_test)
                                       > (s.latest_finished, s.latest_test)
                               THEN excluded.latest_finished ELSE s.latest_finished END;
    RETURN NULL;
END
$$;

CREATE OR REPLACE FUNCTION tavrolin.count_attempts() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
    AS $$
BEGIN
    INSERT INTO tavrolin.students AS s (school, class_folded, student_folded, student, class, attempts, best_mark,
                                        couple_right, reactions_right, coefficients_right, overall_right,
                                        product_right, screen_differing_attempts)
    SELECT a.school, a.class_folded, a.student_folded, (array_agg(a.student ORDER BY a.finished, a.id))[1],
           (array_agg(a.class ORDER BY a.finished, a.id))[1], count(*), max(a.mark),
           count(*) FILTER (WHERE a.couple_right), count(*) FILTER (WHERE a.reactions_right),
           count(*) FILTER (WHERE a.coefficients_right), count(*) FILTER (WHERE a.overall_right),
           count(*) FILTER (WHERE a.product_right),
           count(*) FILTER (WHERE a.shown_mark <> a.mark)
    FROM added a GROUP BY a.school, a.class_folded, a.student_folded
    ON CONFLICT (school, class_folded, student_folded) DO UPDATE SET
        attempts = s.attempts + excluded.attempts,
        best_mark = greatest(s.best_mark, excluded.best_mark),
        screen_differing_attempts = s.screen_differing_attempts + excluded.screen_differing_attempts,
        couple_right = s.couple_right + excluded.couple_right,
        reactions_right = s.reactions_right + excluded.reactions_right,
        coefficients_right = s.coefficients_right + excluded.coefficients_right,
        overall_right = s.overall_right + excluded.overall_right,
        product_right = s.product_right + excluded.product_right;
    INSERT INTO tavrolin.student_couples AS c (school, class_folded, student_folded, medium, anode, cathode,
                                               attempts, couple_right, reactions_right, coefficients_right,
                                               overall_right, product_right)
    SELECT a.school, a.class_folded, a.student_folded, a.medium, a.anode, a.cathode, count(*),
           count(*) FILTER (WHERE a.couple_right), count(*) FILTER (WHERE a.reactions_right),
           count(*) FILTER (WHERE a.coefficients_right), count(*) FILTER (WHERE a.overall_right),
           count(*) FILTER (WHERE a.product_right)
    FROM added a GROUP BY a.school, a.class_folded, a.student_folded, a.medium, a.anode, a.cathode
    ON CONFLICT (school, class_folded, student_folded, medium, anode, cathode) DO UPDATE SET
        attempts = c.attempts + excluded.attempts,
        couple_right = c.couple_right + excluded.couple_right,
        reactions_right = c.reactions_right + excluded.reactions_right,
        coefficients_right = c.coefficients_right + excluded.coefficients_right,
        overall_right = c.overall_right + excluded.overall_right,
        product_right = c.product_right + excluded.product_right;
    RETURN NULL;
END
$$;

-- The students named (a JSON list of [school, folded class, folded name]), or every student the
-- records and the overview's rows know (NULL).
CREATE OR REPLACE FUNCTION tavrolin.student_keys(which jsonb)
    RETURNS TABLE (school integer, class_folded text, student_folded text)
    LANGUAGE sql STABLE
    AS $$
    SELECT (k ->> 0)::integer, k ->> 1, k ->> 2 FROM jsonb_array_elements(which) k WHERE which IS NOT NULL
    UNION
    SELECT f.school, f.class_folded, f.student_folded FROM tavrolin.final_tests f WHERE which IS NULL
    UNION
    SELECT a.school, a.class_folded, a.student_folded FROM tavrolin.attempts a WHERE which IS NULL
    UNION
    SELECT s.school, s.class_folded, s.student_folded FROM tavrolin.students s WHERE which IS NULL
$$;

-- The overview's rows of those students made afresh from their records.
CREATE OR REPLACE FUNCTION tavrolin.recount_students(which jsonb) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
    AS $$
BEGIN
    DELETE FROM tavrolin.students s USING tavrolin.student_keys(which) r
        WHERE s.school = r.school AND s.class_folded = r.class_folded AND s.student_folded = r.student_folded;
    DELETE FROM tavrolin.student_couples s USING tavrolin.student_keys(which) r
        WHERE s.school = r.school AND s.class_folded = r.class_folded AND s.student_folded = r.student_folded;
    INSERT INTO tavrolin.student_couples
    SELECT a.school, a.class_folded, a.student_folded, a.medium, a.anode, a.cathode, count(*),
           count(*) FILTER (WHERE a.couple_right), count(*) FILTER (WHERE a.reactions_right),
           count(*) FILTER (WHERE a.coefficients_right), count(*) FILTER (WHERE a.overall_right),
           count(*) FILTER (WHERE a.product_right)
    FROM tavrolin.student_keys(which) r JOIN tavrolin.attempts a ON a.school = r.school
        AND a.class_folded = r.class_folded AND a.student_folded = r.student_folded
    GROUP BY a.school, a.class_folded, a.student_folded, a.medium, a.anode, a.cathode;
    INSERT INTO tavrolin.students
    SELECT r.school, r.class_folded, r.student_folded, coalesce(t.student, a.student), coalesce(t.class, a.class),
           coalesce(t.tests, 0), t.first_test, t.first_finished,
           t.latest_test, t.latest_finished, coalesce(a.attempts, 0), a.best_mark, coalesce(a.couple_right, 0),
           coalesce(a.reactions_right, 0), coalesce(a.coefficients_right, 0), coalesce(a.overall_right, 0),
           coalesce(a.product_right, 0), coalesce(t.screen_differing, 0), coalesce(a.screen_differing, 0),
           coalesce(t.doubted, 0)
    FROM tavrolin.student_keys(which) r
    LEFT JOIN LATERAL (
        SELECT count(*) FILTER (WHERE f.doubt IS NULL) AS tests,
               (array_agg(f.student ORDER BY f.finished, f.id))[1] AS student,
               (array_agg(f.class ORDER BY f.finished, f.id))[1] AS class,
               (array_agg(f.id ORDER BY f.finished, f.id) FILTER (WHERE f.doubt IS NULL))[1] AS first_test,
               min(f.finished) FILTER (WHERE f.doubt IS NULL) AS first_finished,
               (array_agg(f.id ORDER BY f.finished DESC, f.id DESC) FILTER (WHERE f.doubt IS NULL))[1]
                   AS latest_test,
               max(f.finished) FILTER (WHERE f.doubt IS NULL) AS latest_finished,
               count(*) FILTER (WHERE f.doubt IS NULL AND (f.shown_right_count <> f.right_count
                                                           OR f.shown_mark <> f.mark)) AS screen_differing,
               count(*) FILTER (WHERE f.doubt IS NOT NULL) AS doubted
        FROM tavrolin.final_tests f
        WHERE f.school = r.school AND f.class_folded = r.class_folded AND f.student_folded = r.student_folded
        HAVING count(*) > 0) t ON true
    LEFT JOIN LATERAL (
        SELECT count(*) AS attempts, (array_agg(x.student ORDER BY x.finished, x.id))[1] AS student,
               (array_agg(x.class ORDER BY x.finished, x.id))[1] AS class, max(x.mark) AS best_mark,
               count(*) FILTER (WHERE x.couple_right) AS couple_right,
               count(*) FILTER (WHERE x.reactions_right) AS reactions_right,
               count(*) FILTER (WHERE x.coefficients_right) AS coefficients_right,
               count(*) FILTER (WHERE x.overall_right) AS overall_right,
               count(*) FILTER (WHERE x.product_right) AS product_right,
               count(*) FILTER (WHERE x.shown_mark <> x.mark) AS screen_differing
        FROM tavrolin.attempts x
        WHERE x.school = r.school AND x.class_folded = r.class_folded AND x.student_folded = r.student_folded
        HAVING count(*) > 0) a ON true
    WHERE t.tests IS NOT NULL OR a.attempts IS NOT NULL;
END
$$;

CREATE OR REPLACE FUNCTION tavrolin.recount_after_delete() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
    AS $$
BEGIN
    PERFORM tavrolin.recount_students(
        (SELECT coalesce(jsonb_agg(DISTINCT jsonb_build_array(school, class_folded, student_folded)), '[]')
         FROM gone));
    RETURN NULL;
END
$$;

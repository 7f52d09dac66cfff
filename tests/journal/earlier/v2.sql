-- A journal as the administrator's tool of an earlier release made it, with a class's records in it,
-- dumped by pg_dump: the upgrade's tests restore it and set it up with this tool.
--
-- PostgreSQL database dump
--


-- Dumped from database version 15.18 (Debian 15.18-0+deb12u1)
-- Dumped by pg_dump version 15.18 (Debian 15.18-0+deb12u1)

SET statement_timeout = 0;
SET lock_timeout = 0;
SET idle_in_transaction_session_timeout = 0;
SET client_encoding = 'UTF8';
SET standard_conforming_strings = on;
SELECT pg_catalog.set_config('search_path', '', false);
SET check_function_bodies = false;
SET xmloption = content;
SET client_min_messages = warning;
SET row_security = off;

--
-- Name: tavrolin; Type: SCHEMA; Schema: -; Owner: tavrolin_owner
--

CREATE SCHEMA tavrolin;


ALTER SCHEMA tavrolin OWNER TO tavrolin_owner;

--
-- Name: add_attempt(uuid, text, text, text, timestamp with time zone, text, text, text, boolean[], integer); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.add_attempt(record_id uuid, student text, class text, computer text, finished timestamp with time zone, medium text, anode text, cathode text, steps boolean[], shown_mark integer) RETURNS text
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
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


ALTER FUNCTION tavrolin.add_attempt(record_id uuid, student text, class text, computer text, finished timestamp with time zone, medium text, anode text, cathode text, steps boolean[], shown_mark integer) OWNER TO tavrolin_owner;

--
-- Name: add_final_test(uuid, text, text, text, timestamp with time zone, timestamp with time zone, smallint[], integer, integer); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.add_final_test(record_id uuid, student text, class text, computer text, started timestamp with time zone, finished timestamp with time zone, answers smallint[], shown_right_count integer, shown_mark integer) RETURNS text
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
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


ALTER FUNCTION tavrolin.add_final_test(record_id uuid, student text, class text, computer text, started timestamp with time zone, finished timestamp with time zone, answers smallint[], shown_right_count integer, shown_mark integer) OWNER TO tavrolin_owner;

--
-- Name: add_records(jsonb); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.add_records(records jsonb) RETURNS TABLE(id text, refusal text)
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $_$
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
$_$;


ALTER FUNCTION tavrolin.add_records(records jsonb) OWNER TO tavrolin_owner;

--
-- Name: after_adding(boolean, integer); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.after_adding(added boolean, allowance integer) RETURNS integer
    LANGUAGE plpgsql
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
BEGIN
    IF added AND allowance < 1 THEN
        RAISE EXCEPTION 'this class login has added as many records as it may in an hour'
            USING ERRCODE = 'TV001';
    END IF;
    RETURN allowance - CASE WHEN added THEN 1 ELSE 0 END;
END
$$;


ALTER FUNCTION tavrolin.after_adding(added boolean, allowance integer) OWNER TO tavrolin_owner;

--
-- Name: answers_problem(smallint[]); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.answers_problem(answers smallint[]) RETURNS text
    LANGUAGE sql STABLE
    SET search_path TO 'pg_catalog', 'pg_temp'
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


ALTER FUNCTION tavrolin.answers_problem(answers smallint[]) OWNER TO tavrolin_owner;

--
-- Name: attempt_problem(text, text, text, timestamp with time zone, text, text, text, boolean[], integer, timestamp with time zone); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.attempt_problem(student text, class text, computer text, finished timestamp with time zone, medium text, anode text, cathode text, steps boolean[], shown_mark integer, oldest timestamp with time zone) RETURNS text
    LANGUAGE sql STABLE
    SET search_path TO 'pg_catalog', 'pg_temp'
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


ALTER FUNCTION tavrolin.attempt_problem(student text, class text, computer text, finished timestamp with time zone, medium text, anode text, cathode text, steps boolean[], shown_mark integer, oldest timestamp with time zone) OWNER TO tavrolin_owner;

--
-- Name: class_login_allowance(); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.class_login_allowance() RETURNS integer
    LANGUAGE plpgsql
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
DECLARE
    hourly integer;
BEGIN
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


ALTER FUNCTION tavrolin.class_login_allowance() OWNER TO tavrolin_owner;

--
-- Name: final_test_key(); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.final_test_key() RETURNS TABLE(question smallint, options smallint, right_option smallint)
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT * FROM (VALUES (1::smallint, 4::smallint, 1::smallint), (2::smallint, 3::smallint, 2::smallint), (3::smallint, 2::smallint, 1::smallint), (4::smallint, 4::smallint, 2::smallint), (5::smallint, 4::smallint, 2::smallint), (6::smallint, 3::smallint, 1::smallint), (7::smallint, 4::smallint, 2::smallint), (8::smallint, 2::smallint, 1::smallint), (9::smallint, 3::smallint, 1::smallint), (10::smallint, 4::smallint, 1::smallint), (11::smallint, 4::smallint, 2::smallint)) AS v $$;


ALTER FUNCTION tavrolin.final_test_key() OWNER TO tavrolin_owner;

--
-- Name: final_test_mark(integer); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.final_test_mark(right_count integer) RETURNS smallint
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT (CASE WHEN right_count >= 11 THEN 5 WHEN right_count >= 10 THEN 4 WHEN right_count >= 9 THEN 3 ELSE 2 END)::smallint $$;


ALTER FUNCTION tavrolin.final_test_mark(right_count integer) OWNER TO tavrolin_owner;

--
-- Name: final_test_marks(); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.final_test_marks() RETURNS SETOF smallint
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT * FROM (VALUES (2::smallint), (3::smallint), (4::smallint), (5::smallint)) AS v $$;


ALTER FUNCTION tavrolin.final_test_marks() OWNER TO tavrolin_owner;

--
-- Name: final_test_problem(text, text, text, timestamp with time zone, timestamp with time zone, smallint[], integer, integer, timestamp with time zone); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.final_test_problem(student text, class text, computer text, started timestamp with time zone, finished timestamp with time zone, answers smallint[], shown_right_count integer, shown_mark integer, oldest timestamp with time zone) RETURNS text
    LANGUAGE sql STABLE
    SET search_path TO 'pg_catalog', 'pg_temp'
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


ALTER FUNCTION tavrolin.final_test_problem(student text, class text, computer text, started timestamp with time zone, finished timestamp with time zone, answers smallint[], shown_right_count integer, shown_mark integer, oldest timestamp with time zone) OWNER TO tavrolin_owner;

--
-- Name: fold(text); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.fold(value text) RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT btrim(regexp_replace(translate(value, 'АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЀЁЂЃЄЅІЇЈЉЊЋЌЍЎЏёҐABCDEFGHIJKLMNOPQRSTUVWXYZacekopxy      ', 'абвгдежзийклмнопрстуфхцчшщъыьэюяѐеђѓєѕіїјљњћќѝўџеґавсdеfgнijкlмnорqrsтuvwхуzасекорху      '), ' {2,}', ' ', 'g'), ' ') $$;


ALTER FUNCTION tavrolin.fold(value text) OWNER TO tavrolin_owner;

--
-- Name: has_hidden_characters(text); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.has_hidden_characters(value text) RETURNS boolean
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT value ~ '[\u0001-\u001f\u007f-\u009f\u202a-\u202e\u2066-\u2069]' $$;


ALTER FUNCTION tavrolin.has_hidden_characters(value text) OWNER TO tavrolin_owner;

--
-- Name: has_letter(text); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.has_letter(value text) RETURNS boolean
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT value ~ '[\u0041-\u005a\u0061-\u007a\u00c0-\u00d6\u00d8-\u00f6\u00f8-\u024f\u0386\u0388-\u03ff\u0400-\u0481\u048a-\u052f]' $$;


ALTER FUNCTION tavrolin.has_letter(value text) OWNER TO tavrolin_owner;

--
-- Name: journal_version(); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.journal_version() RETURNS integer
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT max(version) FROM tavrolin.schema_version $$;


ALTER FUNCTION tavrolin.journal_version() OWNER TO tavrolin_owner;

--
-- Name: json_booleans(jsonb); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.json_booleans(value jsonb) RETURNS boolean[]
    LANGUAGE sql IMMUTABLE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
    SELECT CASE WHEN jsonb_typeof(value) = 'array' THEN
        coalesce((SELECT array_agg(CASE WHEN jsonb_typeof(item) = 'boolean' THEN item::boolean END ORDER BY n)
                  FROM jsonb_array_elements(value) WITH ORDINALITY AS items(item, n)), '{}')
    END
$$;


ALTER FUNCTION tavrolin.json_booleans(value jsonb) OWNER TO tavrolin_owner;

--
-- Name: json_integer(jsonb); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.json_integer(value jsonb) RETURNS integer
    LANGUAGE sql IMMUTABLE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
    SELECT CASE WHEN jsonb_typeof(value) = 'number' AND value::numeric BETWEEN -1e6 AND 1e6
                     AND value::numeric = trunc(value::numeric)
        THEN value::numeric::integer END
$$;


ALTER FUNCTION tavrolin.json_integer(value jsonb) OWNER TO tavrolin_owner;

--
-- Name: json_options(jsonb); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.json_options(value jsonb) RETURNS smallint[]
    LANGUAGE sql IMMUTABLE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
    SELECT CASE WHEN jsonb_typeof(value) = 'array' THEN
        coalesce((SELECT array_agg(CASE WHEN tavrolin.json_integer(item) BETWEEN -32768 AND 32767
                                        THEN tavrolin.json_integer(item)::smallint END ORDER BY n)
                  FROM jsonb_array_elements(value) WITH ORDINALITY AS items(item, n)), '{}')
    END
$$;


ALTER FUNCTION tavrolin.json_options(value jsonb) OWNER TO tavrolin_owner;

--
-- Name: json_text(jsonb); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.json_text(value jsonb) RETURNS text
    LANGUAGE sql IMMUTABLE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT CASE WHEN jsonb_typeof(value) = 'string' THEN value #>> '{}' END $$;


ALTER FUNCTION tavrolin.json_text(value jsonb) OWNER TO tavrolin_owner;

--
-- Name: json_time(jsonb); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.json_time(value jsonb) RETURNS timestamp with time zone
    LANGUAGE sql IMMUTABLE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
    SELECT CASE WHEN jsonb_typeof(value) = 'number' AND value::numeric BETWEEN -1e10 AND 1e11
        THEN to_timestamp(value::numeric::double precision) END
$$;


ALTER FUNCTION tavrolin.json_time(value jsonb) OWNER TO tavrolin_owner;

--
-- Name: longest_account(); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.longest_account() RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT 64 $$;


ALTER FUNCTION tavrolin.longest_account() OWNER TO tavrolin_owner;

--
-- Name: longest_class(); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.longest_class() RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT 20 $$;


ALTER FUNCTION tavrolin.longest_class() OWNER TO tavrolin_owner;

--
-- Name: longest_computer(); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.longest_computer() RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT 255 $$;


ALTER FUNCTION tavrolin.longest_computer() OWNER TO tavrolin_owner;

--
-- Name: longest_name(); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.longest_name() RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT 100 $$;


ALTER FUNCTION tavrolin.longest_name() OWNER TO tavrolin_owner;

--
-- Name: report_computer(text, text, integer, integer, text); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.report_computer(reported_computer text, reported_account text, records_waiting integer, records_set_aside integer, problem text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
DECLARE
    login_school integer := tavrolin.school_of(session_user);
    refused text := coalesce(
        tavrolin.text_problem(reported_computer, 'имя компьютера', tavrolin.longest_computer(), false, true),
        tavrolin.text_problem(reported_account, 'учётная запись', tavrolin.longest_account(), false, true),
        CASE WHEN problem IS NULL OR length(problem) > 2000 THEN 'описание: больше 2000 знаков' END,
        CASE WHEN records_waiting IS NULL OR records_set_aside IS NULL OR records_waiting < 0
                  OR records_set_aside < 0 THEN 'число записей: нет такого числа' END);
BEGIN
    IF NOT EXISTS (SELECT FROM tavrolin.logins WHERE login = session_user AND kind = 'class') THEN
        RAISE EXCEPTION 'this login is not a class login of a school in this journal' USING ERRCODE = 'TV002';
    END IF;
    IF refused IS NOT NULL THEN
        RAISE EXCEPTION 'the computer''s report cannot be kept: %', refused USING ERRCODE = '22023';
    END IF;
    UPDATE tavrolin.computers
        SET login = session_user, last_contact = now(), waiting = records_waiting,
            set_aside = records_set_aside, outbox_problem = problem
        WHERE school = login_school AND computer = reported_computer AND account = reported_account;
    IF FOUND THEN
        RETURN;
    END IF;
    -- A login cannot fill the table with computers that are not there.
    IF (SELECT count(*) FROM tavrolin.computers WHERE login = session_user) >= 500 THEN
        RAISE EXCEPTION 'this class login reports more computers than a school has' USING ERRCODE = '54000';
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


ALTER FUNCTION tavrolin.report_computer(reported_computer text, reported_account text, records_waiting integer, records_set_aside integer, problem text) OWNER TO tavrolin_owner;

--
-- Name: school_of(name); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.school_of(who name) RETURNS integer
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT school FROM tavrolin.logins WHERE login = who $$;


ALTER FUNCTION tavrolin.school_of(who name) OWNER TO tavrolin_owner;

--
-- Name: score(smallint[]); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.score(answers smallint[], OUT right_answers boolean[], OUT right_count smallint, OUT mark smallint) RETURNS record
    LANGUAGE sql STABLE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
    SELECT array_agg(coalesce(answers[k.question] = k.right_option, false) ORDER BY k.question),
           count(*) FILTER (WHERE answers[k.question] = k.right_option)::smallint,
           tavrolin.final_test_mark(count(*) FILTER (WHERE answers[k.question] = k.right_option)::integer)
    FROM tavrolin.final_test_key() k
$$;


ALTER FUNCTION tavrolin.score(answers smallint[], OUT right_answers boolean[], OUT right_count smallint, OUT mark smallint) OWNER TO tavrolin_owner;

--
-- Name: sender_problem(text, text, text, boolean); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.sender_problem(student text, class text, computer text, class_asked boolean) RETURNS text
    LANGUAGE sql IMMUTABLE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
    SELECT coalesce(
        tavrolin.text_problem(student, 'имя ученика', tavrolin.longest_name(), true, false),
        tavrolin.text_problem(class, 'класс', tavrolin.longest_class(), false, NOT class_asked),
        tavrolin.text_problem(computer, 'имя компьютера', tavrolin.longest_computer(), false, true))
$$;


ALTER FUNCTION tavrolin.sender_problem(student text, class text, computer text, class_asked boolean) OWNER TO tavrolin_owner;

--
-- Name: store_attempt(uuid, text, text, text, timestamp with time zone, text, text, text, boolean[], integer); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.store_attempt(record_id uuid, student text, class text, computer text, finished timestamp with time zone, medium text, anode text, cathode text, steps boolean[], shown_mark integer, OUT refusal text, OUT added boolean) RETURNS record
    LANGUAGE plpgsql
    SET search_path TO 'pg_catalog', 'pg_temp'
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


ALTER FUNCTION tavrolin.store_attempt(record_id uuid, student text, class text, computer text, finished timestamp with time zone, medium text, anode text, cathode text, steps boolean[], shown_mark integer, OUT refusal text, OUT added boolean) OWNER TO tavrolin_owner;

--
-- Name: store_final_test(uuid, text, text, text, timestamp with time zone, timestamp with time zone, smallint[], integer, integer); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.store_final_test(record_id uuid, student text, class text, computer text, started timestamp with time zone, finished timestamp with time zone, answers smallint[], shown_right_count integer, shown_mark integer, OUT refusal text, OUT added boolean) RETURNS record
    LANGUAGE plpgsql
    SET search_path TO 'pg_catalog', 'pg_temp'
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
                                      mark, shown_right_count, shown_mark)
    VALUES (record_id, tavrolin.school_of(session_user), session_user, student, tavrolin.fold(student),
            class, tavrolin.fold(class), computer, started, finished, answers, scored.right_answers,
            scored.right_count, scored.mark, shown_right_count, shown_mark)
    ON CONFLICT DO NOTHING;
    added := FOUND;
END
$$;


ALTER FUNCTION tavrolin.store_final_test(record_id uuid, student text, class text, computer text, started timestamp with time zone, finished timestamp with time zone, answers smallint[], shown_right_count integer, shown_mark integer, OUT refusal text, OUT added boolean) OWNER TO tavrolin_owner;

--
-- Name: text_problem(text, text, integer, boolean, boolean); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.text_problem(value text, what text, longest integer, letter_needed boolean, empty_allowed boolean) RETURNS text
    LANGUAGE sql IMMUTABLE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
    SELECT CASE
        WHEN value IS NULL THEN what || ': нет значения'
        WHEN length(value) > longest THEN what || ': длиннее ' || longest || ' знаков'
        WHEN tavrolin.has_hidden_characters(value) THEN what || ': управляющие или невидимые знаки'
        WHEN btrim(value) = '' AND NOT empty_allowed THEN what || ': пусто'
        WHEN letter_needed AND NOT tavrolin.has_letter(value) THEN what || ': ни одной буквы'
    END
$$;


ALTER FUNCTION tavrolin.text_problem(value text, what text, longest integer, letter_needed boolean, empty_allowed boolean) OWNER TO tavrolin_owner;

--
-- Name: times_problem(timestamp with time zone, timestamp with time zone, timestamp with time zone); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.times_problem(started timestamp with time zone, finished timestamp with time zone, oldest timestamp with time zone) RETURNS text
    LANGUAGE sql STABLE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$
    SELECT CASE
        WHEN started IS NULL OR finished IS NULL THEN 'время: нет значения'
        WHEN NOT isfinite(started) OR NOT isfinite(finished) THEN 'время: не дата'
        WHEN started > finished THEN 'время: начало позже окончания'
        WHEN finished > now() + interval '5 minutes' THEN 'время: позже часов сервера'
        WHEN oldest IS NOT NULL AND started < oldest THEN 'время: запись старше года'
    END
$$;


ALTER FUNCTION tavrolin.times_problem(started timestamp with time zone, finished timestamp with time zone, oldest timestamp with time zone) OWNER TO tavrolin_owner;

--
-- Name: trainer_mark(integer); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.trainer_mark(steps_right integer) RETURNS smallint
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT (CASE WHEN steps_right >= 5 THEN 5 WHEN steps_right >= 4 THEN 4 WHEN steps_right >= 3 THEN 3 ELSE 2 END)::smallint $$;


ALTER FUNCTION tavrolin.trainer_mark(steps_right integer) OWNER TO tavrolin_owner;

--
-- Name: trainer_marks(); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.trainer_marks() RETURNS SETOF smallint
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT * FROM (VALUES (2::smallint), (3::smallint), (4::smallint), (5::smallint)) AS v $$;


ALTER FUNCTION tavrolin.trainer_marks() OWNER TO tavrolin_owner;

--
-- Name: trainer_media(); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.trainer_media() RETURNS SETOF text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT * FROM (VALUES ('oxygen'), ('hydrogen')) AS v $$;


ALTER FUNCTION tavrolin.trainer_media() OWNER TO tavrolin_owner;

--
-- Name: trainer_metals(); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.trainer_metals() RETURNS SETOF text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT * FROM (VALUES ('Al'), ('Ti'), ('Mn'), ('Zn'), ('Cr'), ('Fe'), ('Co'), ('Ni'), ('Sn'), ('Pb'), ('Bi'), ('Cu'), ('Ag'), ('Pt'), ('Au')) AS v $$;


ALTER FUNCTION tavrolin.trainer_metals() OWNER TO tavrolin_owner;

--
-- Name: trainer_steps(); Type: FUNCTION; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE FUNCTION tavrolin.trainer_steps() RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path TO 'pg_catalog', 'pg_temp'
    AS $$ SELECT 5 $$;


ALTER FUNCTION tavrolin.trainer_steps() OWNER TO tavrolin_owner;

SET default_tablespace = '';

SET default_table_access_method = heap;

--
-- Name: attempts; Type: TABLE; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE TABLE tavrolin.attempts (
    id uuid NOT NULL,
    student text NOT NULL,
    class text DEFAULT ''::text NOT NULL,
    computer text NOT NULL,
    finished timestamp with time zone NOT NULL,
    medium text NOT NULL,
    anode text NOT NULL,
    cathode text NOT NULL,
    couple_right boolean NOT NULL,
    reactions_right boolean NOT NULL,
    coefficients_right boolean NOT NULL,
    overall_right boolean NOT NULL,
    product_right boolean NOT NULL,
    mark smallint NOT NULL,
    received timestamp with time zone DEFAULT now() NOT NULL,
    school integer NOT NULL,
    login name,
    student_folded text NOT NULL,
    class_folded text NOT NULL,
    shown_mark smallint NOT NULL,
    CONSTRAINT attempts_marks CHECK ((((mark >= 2) AND (mark <= 5)) AND ((shown_mark >= 2) AND (shown_mark <= 5)))),
    CONSTRAINT attempts_times CHECK (isfinite(finished))
);


ALTER TABLE tavrolin.attempts OWNER TO tavrolin_owner;

--
-- Name: computers; Type: TABLE; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE TABLE tavrolin.computers (
    school integer NOT NULL,
    login name NOT NULL,
    computer text NOT NULL,
    account text NOT NULL,
    last_contact timestamp with time zone NOT NULL,
    waiting integer NOT NULL,
    set_aside integer NOT NULL,
    outbox_problem text NOT NULL,
    CONSTRAINT computers_set_aside_check CHECK ((set_aside >= 0)),
    CONSTRAINT computers_waiting_check CHECK ((waiting >= 0))
);


ALTER TABLE tavrolin.computers OWNER TO tavrolin_owner;

--
-- Name: final_tests; Type: TABLE; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE TABLE tavrolin.final_tests (
    id uuid NOT NULL,
    student text NOT NULL,
    class text NOT NULL,
    computer text NOT NULL,
    started timestamp with time zone NOT NULL,
    finished timestamp with time zone NOT NULL,
    answers smallint[] NOT NULL,
    right_answers boolean[] NOT NULL,
    right_count smallint NOT NULL,
    mark smallint NOT NULL,
    received timestamp with time zone DEFAULT now() NOT NULL,
    school integer NOT NULL,
    login name,
    student_folded text NOT NULL,
    class_folded text NOT NULL,
    shown_right_count smallint NOT NULL,
    shown_mark smallint NOT NULL,
    CONSTRAINT final_tests_answers CHECK (((array_ndims(answers) = 1) AND (array_lower(answers, 1) = 1) AND (cardinality(answers) = 11) AND (array_position(answers, NULL::smallint) IS NULL))),
    CONSTRAINT final_tests_marks CHECK ((((right_count >= 0) AND (right_count <= 11)) AND ((mark >= 2) AND (mark <= 5)) AND ((shown_right_count >= 0) AND (shown_right_count <= 11)) AND ((shown_mark >= 2) AND (shown_mark <= 5)))),
    CONSTRAINT final_tests_right_answers CHECK (((array_ndims(right_answers) = 1) AND (array_lower(right_answers, 1) = 1) AND (cardinality(right_answers) = 11) AND (array_position(right_answers, NULL::boolean) IS NULL))),
    CONSTRAINT final_tests_times CHECK ((isfinite(started) AND isfinite(finished) AND (started <= finished)))
);


ALTER TABLE tavrolin.final_tests OWNER TO tavrolin_owner;

--
-- Name: schools; Type: TABLE; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE TABLE tavrolin.schools (
    id integer NOT NULL,
    name text NOT NULL,
    CONSTRAINT schools_name_check CHECK (((btrim(name) <> ''::text) AND (length(name) <= 200)))
);


ALTER TABLE tavrolin.schools OWNER TO tavrolin_owner;

--
-- Name: final_test_results; Type: VIEW; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE VIEW tavrolin.final_test_results WITH (security_invoker='true') AS
 SELECT t.id,
    s.name AS school,
    t.login,
    t.student,
    t.class,
    t.computer,
    t.started,
    t.finished,
    t.answers,
    t.right_answers AS "right",
    t.right_count,
    t.mark,
    t.shown_right_count,
    t.shown_mark,
    ((t.shown_right_count <> t.right_count) OR (t.shown_mark <> t.mark)) AS screen_disagrees,
    t.received
   FROM (tavrolin.final_tests t
     JOIN tavrolin.schools s ON ((s.id = t.school)));


ALTER TABLE tavrolin.final_test_results OWNER TO tavrolin_owner;

--
-- Name: logins; Type: TABLE; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE TABLE tavrolin.logins (
    login name NOT NULL,
    kind text NOT NULL,
    school integer,
    records_per_hour integer,
    CONSTRAINT logins_check CHECK (((kind = 'district'::text) = (school IS NULL))),
    CONSTRAINT logins_check1 CHECK (((kind = 'class'::text) = (records_per_hour IS NOT NULL))),
    CONSTRAINT logins_kind_check CHECK ((kind = ANY (ARRAY['class'::text, 'teacher'::text, 'district'::text]))),
    CONSTRAINT logins_records_per_hour_check CHECK ((records_per_hour > 0))
);


ALTER TABLE tavrolin.logins OWNER TO tavrolin_owner;

--
-- Name: schema_version; Type: TABLE; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE TABLE tavrolin.schema_version (
    version integer NOT NULL
);


ALTER TABLE tavrolin.schema_version OWNER TO tavrolin_owner;

--
-- Name: schools_id_seq; Type: SEQUENCE; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE tavrolin.schools ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME tavrolin.schools_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: set_aside; Type: TABLE; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE TABLE tavrolin.set_aside (
    id uuid NOT NULL,
    kind text NOT NULL,
    school integer,
    reason text NOT NULL,
    record jsonb NOT NULL,
    set_aside timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT set_aside_kind_check CHECK ((kind = ANY (ARRAY['final_test'::text, 'attempt'::text])))
);


ALTER TABLE tavrolin.set_aside OWNER TO tavrolin_owner;

--
-- Name: trainer_attempts; Type: VIEW; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE VIEW tavrolin.trainer_attempts WITH (security_invoker='true') AS
 SELECT a.id,
    s.name AS school,
    a.login,
    a.student,
    a.class,
    a.computer,
    a.finished,
    a.medium,
    a.anode,
    a.cathode,
    a.couple_right,
    a.reactions_right,
    a.coefficients_right,
    a.overall_right,
    a.product_right,
    a.mark,
    a.shown_mark,
    (a.shown_mark <> a.mark) AS screen_disagrees,
    a.received
   FROM (tavrolin.attempts a
     JOIN tavrolin.schools s ON ((s.id = a.school)));


ALTER TABLE tavrolin.trainer_attempts OWNER TO tavrolin_owner;

--
-- Data for Name: attempts; Type: TABLE DATA; Schema: tavrolin; Owner: tavrolin_owner
--

COPY tavrolin.attempts (id, student, class, computer, finished, medium, anode, cathode, couple_right, reactions_right, coefficients_right, overall_right, product_right, mark, received, school, login, student_folded, class_folded, shown_mark) FROM stdin;
10000000-0000-0000-0000-000000000003	Иванова Мария		pc-1	2026-12-21 13:55:03+00	oxygen	Zn	Cu	t	t	t	t	f	4	2026-12-21 14:45:03.454589+00	1	fx_class_v2	иванова мария		4
\.


--
-- Data for Name: computers; Type: TABLE DATA; Schema: tavrolin; Owner: tavrolin_owner
--

COPY tavrolin.computers (school, login, computer, account, last_contact, waiting, set_aside, outbox_problem) FROM stdin;
\.


--
-- Data for Name: final_tests; Type: TABLE DATA; Schema: tavrolin; Owner: tavrolin_owner
--

COPY tavrolin.final_tests (id, student, class, computer, started, finished, answers, right_answers, right_count, mark, received, school, login, student_folded, class_folded, shown_right_count, shown_mark) FROM stdin;
10000000-0000-0000-0000-000000000001	Иванова Мария	9А	pc-1	2026-12-21 13:38:23+00	2026-12-21 13:45:03+00	{1,2,1,2,2,1,2,1,1,1,2}	{t,t,t,t,t,t,t,t,t,t,t}	11	5	2026-12-21 14:45:03.454589+00	1	fx_class_v2	иванова мария	9а	11	5
10000000-0000-0000-0000-000000000002	Петров Пётр	9А	pc-2	2026-12-21 13:38:23+00	2026-12-21 13:46:43+00	{2,1,2,1,1,2,1,2,2,2,1}	{f,f,f,f,f,f,f,f,f,f,f}	0	2	2026-12-21 14:45:03.454589+00	1	fx_class_v2	петров петр	9а	0	5
\.


--
-- Data for Name: logins; Type: TABLE DATA; Schema: tavrolin; Owner: tavrolin_owner
--

COPY tavrolin.logins (login, kind, school, records_per_hour) FROM stdin;
bench_class	class	1	2000
bench_teacher	teacher	1	\N
c1	class	1	2000
fx_class_v3	class	1	2000
fx_class_v3_with_students	class	1	2000
m1_teacher	teacher	1	\N
pgb_class	class	1	2000
fx_class_v2	class	1	2000
\.


--
-- Data for Name: schema_version; Type: TABLE DATA; Schema: tavrolin; Owner: tavrolin_owner
--

COPY tavrolin.schema_version (version) FROM stdin;
2
\.


--
-- Data for Name: schools; Type: TABLE DATA; Schema: tavrolin; Owner: tavrolin_owner
--

COPY tavrolin.schools (id, name) FROM stdin;
1	Школа №1
\.


--
-- Data for Name: set_aside; Type: TABLE DATA; Schema: tavrolin; Owner: tavrolin_owner
--

COPY tavrolin.set_aside (id, kind, school, reason, record, set_aside) FROM stdin;
\.


--
-- Name: schools_id_seq; Type: SEQUENCE SET; Schema: tavrolin; Owner: tavrolin_owner
--

SELECT pg_catalog.setval('tavrolin.schools_id_seq', 2, true);


--
-- Name: attempts attempts_pkey; Type: CONSTRAINT; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE ONLY tavrolin.attempts
    ADD CONSTRAINT attempts_pkey PRIMARY KEY (id);


--
-- Name: computers computers_pkey; Type: CONSTRAINT; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE ONLY tavrolin.computers
    ADD CONSTRAINT computers_pkey PRIMARY KEY (school, computer, account);


--
-- Name: final_tests final_tests_pkey; Type: CONSTRAINT; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE ONLY tavrolin.final_tests
    ADD CONSTRAINT final_tests_pkey PRIMARY KEY (id);


--
-- Name: logins logins_pkey; Type: CONSTRAINT; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE ONLY tavrolin.logins
    ADD CONSTRAINT logins_pkey PRIMARY KEY (login);


--
-- Name: schools schools_name_key; Type: CONSTRAINT; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE ONLY tavrolin.schools
    ADD CONSTRAINT schools_name_key UNIQUE (name);


--
-- Name: schools schools_pkey; Type: CONSTRAINT; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE ONLY tavrolin.schools
    ADD CONSTRAINT schools_pkey PRIMARY KEY (id);


--
-- Name: attempts_finished; Type: INDEX; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE INDEX attempts_finished ON tavrolin.attempts USING btree (school, finished);


--
-- Name: attempts_login; Type: INDEX; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE INDEX attempts_login ON tavrolin.attempts USING btree (login, received);


--
-- Name: attempts_student; Type: INDEX; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE INDEX attempts_student ON tavrolin.attempts USING btree (school, class_folded, student_folded, finished);


--
-- Name: computers_login; Type: INDEX; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE INDEX computers_login ON tavrolin.computers USING btree (login);


--
-- Name: final_tests_finished; Type: INDEX; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE INDEX final_tests_finished ON tavrolin.final_tests USING btree (school, finished);


--
-- Name: final_tests_login; Type: INDEX; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE INDEX final_tests_login ON tavrolin.final_tests USING btree (login, received);


--
-- Name: final_tests_student; Type: INDEX; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE INDEX final_tests_student ON tavrolin.final_tests USING btree (school, class_folded, student_folded, finished);


--
-- Name: set_aside_school; Type: INDEX; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE INDEX set_aside_school ON tavrolin.set_aside USING btree (school, set_aside);


--
-- Name: attempts attempts_school_fkey; Type: FK CONSTRAINT; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE ONLY tavrolin.attempts
    ADD CONSTRAINT attempts_school_fkey FOREIGN KEY (school) REFERENCES tavrolin.schools(id);


--
-- Name: computers computers_school_fkey; Type: FK CONSTRAINT; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE ONLY tavrolin.computers
    ADD CONSTRAINT computers_school_fkey FOREIGN KEY (school) REFERENCES tavrolin.schools(id);


--
-- Name: final_tests final_tests_school_fkey; Type: FK CONSTRAINT; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE ONLY tavrolin.final_tests
    ADD CONSTRAINT final_tests_school_fkey FOREIGN KEY (school) REFERENCES tavrolin.schools(id);


--
-- Name: logins logins_school_fkey; Type: FK CONSTRAINT; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE ONLY tavrolin.logins
    ADD CONSTRAINT logins_school_fkey FOREIGN KEY (school) REFERENCES tavrolin.schools(id);


--
-- Name: set_aside set_aside_school_fkey; Type: FK CONSTRAINT; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE ONLY tavrolin.set_aside
    ADD CONSTRAINT set_aside_school_fkey FOREIGN KEY (school) REFERENCES tavrolin.schools(id);


--
-- Name: attempts; Type: ROW SECURITY; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE tavrolin.attempts ENABLE ROW LEVEL SECURITY;

--
-- Name: computers; Type: ROW SECURITY; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE tavrolin.computers ENABLE ROW LEVEL SECURITY;

--
-- Name: attempts every_school; Type: POLICY; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE POLICY every_school ON tavrolin.attempts FOR SELECT TO tavrolin_district USING (true);


--
-- Name: computers every_school; Type: POLICY; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE POLICY every_school ON tavrolin.computers FOR SELECT TO tavrolin_district USING (true);


--
-- Name: final_tests every_school; Type: POLICY; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE POLICY every_school ON tavrolin.final_tests FOR SELECT TO tavrolin_district USING (true);


--
-- Name: set_aside every_school; Type: POLICY; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE POLICY every_school ON tavrolin.set_aside FOR SELECT TO tavrolin_district USING (true);


--
-- Name: final_tests; Type: ROW SECURITY; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE tavrolin.final_tests ENABLE ROW LEVEL SECURITY;

--
-- Name: attempts own_school; Type: POLICY; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE POLICY own_school ON tavrolin.attempts TO tavrolin_teacher USING ((school = ( SELECT tavrolin.school_of(CURRENT_USER) AS school_of)));


--
-- Name: computers own_school; Type: POLICY; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE POLICY own_school ON tavrolin.computers TO tavrolin_teacher USING ((school = ( SELECT tavrolin.school_of(CURRENT_USER) AS school_of)));


--
-- Name: final_tests own_school; Type: POLICY; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE POLICY own_school ON tavrolin.final_tests TO tavrolin_teacher USING ((school = ( SELECT tavrolin.school_of(CURRENT_USER) AS school_of)));


--
-- Name: set_aside own_school; Type: POLICY; Schema: tavrolin; Owner: tavrolin_owner
--

CREATE POLICY own_school ON tavrolin.set_aside TO tavrolin_teacher USING ((school = ( SELECT tavrolin.school_of(CURRENT_USER) AS school_of)));


--
-- Name: set_aside; Type: ROW SECURITY; Schema: tavrolin; Owner: tavrolin_owner
--

ALTER TABLE tavrolin.set_aside ENABLE ROW LEVEL SECURITY;

--
-- Name: SCHEMA tavrolin; Type: ACL; Schema: -; Owner: tavrolin_owner
--

GRANT USAGE ON SCHEMA tavrolin TO tavrolin_student;
GRANT USAGE ON SCHEMA tavrolin TO tavrolin_teacher;
GRANT USAGE ON SCHEMA tavrolin TO tavrolin_district;


--
-- Name: FUNCTION add_attempt(record_id uuid, student text, class text, computer text, finished timestamp with time zone, medium text, anode text, cathode text, steps boolean[], shown_mark integer); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.add_attempt(record_id uuid, student text, class text, computer text, finished timestamp with time zone, medium text, anode text, cathode text, steps boolean[], shown_mark integer) FROM PUBLIC;
GRANT ALL ON FUNCTION tavrolin.add_attempt(record_id uuid, student text, class text, computer text, finished timestamp with time zone, medium text, anode text, cathode text, steps boolean[], shown_mark integer) TO tavrolin_student;


--
-- Name: FUNCTION add_final_test(record_id uuid, student text, class text, computer text, started timestamp with time zone, finished timestamp with time zone, answers smallint[], shown_right_count integer, shown_mark integer); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.add_final_test(record_id uuid, student text, class text, computer text, started timestamp with time zone, finished timestamp with time zone, answers smallint[], shown_right_count integer, shown_mark integer) FROM PUBLIC;
GRANT ALL ON FUNCTION tavrolin.add_final_test(record_id uuid, student text, class text, computer text, started timestamp with time zone, finished timestamp with time zone, answers smallint[], shown_right_count integer, shown_mark integer) TO tavrolin_student;


--
-- Name: FUNCTION add_records(records jsonb); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.add_records(records jsonb) FROM PUBLIC;
GRANT ALL ON FUNCTION tavrolin.add_records(records jsonb) TO tavrolin_student;


--
-- Name: FUNCTION after_adding(added boolean, allowance integer); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.after_adding(added boolean, allowance integer) FROM PUBLIC;


--
-- Name: FUNCTION answers_problem(answers smallint[]); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.answers_problem(answers smallint[]) FROM PUBLIC;


--
-- Name: FUNCTION attempt_problem(student text, class text, computer text, finished timestamp with time zone, medium text, anode text, cathode text, steps boolean[], shown_mark integer, oldest timestamp with time zone); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.attempt_problem(student text, class text, computer text, finished timestamp with time zone, medium text, anode text, cathode text, steps boolean[], shown_mark integer, oldest timestamp with time zone) FROM PUBLIC;


--
-- Name: FUNCTION class_login_allowance(); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.class_login_allowance() FROM PUBLIC;


--
-- Name: FUNCTION final_test_key(); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.final_test_key() FROM PUBLIC;
GRANT ALL ON FUNCTION tavrolin.final_test_key() TO tavrolin_teacher;
GRANT ALL ON FUNCTION tavrolin.final_test_key() TO tavrolin_district;


--
-- Name: FUNCTION final_test_mark(right_count integer); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.final_test_mark(right_count integer) FROM PUBLIC;
GRANT ALL ON FUNCTION tavrolin.final_test_mark(right_count integer) TO tavrolin_teacher;
GRANT ALL ON FUNCTION tavrolin.final_test_mark(right_count integer) TO tavrolin_district;


--
-- Name: FUNCTION final_test_marks(); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.final_test_marks() FROM PUBLIC;
GRANT ALL ON FUNCTION tavrolin.final_test_marks() TO tavrolin_teacher;
GRANT ALL ON FUNCTION tavrolin.final_test_marks() TO tavrolin_district;


--
-- Name: FUNCTION final_test_problem(student text, class text, computer text, started timestamp with time zone, finished timestamp with time zone, answers smallint[], shown_right_count integer, shown_mark integer, oldest timestamp with time zone); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.final_test_problem(student text, class text, computer text, started timestamp with time zone, finished timestamp with time zone, answers smallint[], shown_right_count integer, shown_mark integer, oldest timestamp with time zone) FROM PUBLIC;


--
-- Name: FUNCTION fold(value text); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.fold(value text) FROM PUBLIC;
GRANT ALL ON FUNCTION tavrolin.fold(value text) TO tavrolin_teacher;
GRANT ALL ON FUNCTION tavrolin.fold(value text) TO tavrolin_district;


--
-- Name: FUNCTION has_hidden_characters(value text); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.has_hidden_characters(value text) FROM PUBLIC;


--
-- Name: FUNCTION has_letter(value text); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.has_letter(value text) FROM PUBLIC;


--
-- Name: FUNCTION journal_version(); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.journal_version() FROM PUBLIC;
GRANT ALL ON FUNCTION tavrolin.journal_version() TO tavrolin_student;
GRANT ALL ON FUNCTION tavrolin.journal_version() TO tavrolin_teacher;
GRANT ALL ON FUNCTION tavrolin.journal_version() TO tavrolin_district;


--
-- Name: FUNCTION json_booleans(value jsonb); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.json_booleans(value jsonb) FROM PUBLIC;


--
-- Name: FUNCTION json_integer(value jsonb); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.json_integer(value jsonb) FROM PUBLIC;


--
-- Name: FUNCTION json_options(value jsonb); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.json_options(value jsonb) FROM PUBLIC;


--
-- Name: FUNCTION json_text(value jsonb); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.json_text(value jsonb) FROM PUBLIC;


--
-- Name: FUNCTION json_time(value jsonb); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.json_time(value jsonb) FROM PUBLIC;


--
-- Name: FUNCTION longest_account(); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.longest_account() FROM PUBLIC;


--
-- Name: FUNCTION longest_class(); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.longest_class() FROM PUBLIC;


--
-- Name: FUNCTION longest_computer(); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.longest_computer() FROM PUBLIC;


--
-- Name: FUNCTION longest_name(); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.longest_name() FROM PUBLIC;


--
-- Name: FUNCTION report_computer(reported_computer text, reported_account text, records_waiting integer, records_set_aside integer, problem text); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.report_computer(reported_computer text, reported_account text, records_waiting integer, records_set_aside integer, problem text) FROM PUBLIC;
GRANT ALL ON FUNCTION tavrolin.report_computer(reported_computer text, reported_account text, records_waiting integer, records_set_aside integer, problem text) TO tavrolin_student;


--
-- Name: FUNCTION school_of(who name); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.school_of(who name) FROM PUBLIC;
GRANT ALL ON FUNCTION tavrolin.school_of(who name) TO tavrolin_teacher;
GRANT ALL ON FUNCTION tavrolin.school_of(who name) TO tavrolin_district;


--
-- Name: FUNCTION score(answers smallint[], OUT right_answers boolean[], OUT right_count smallint, OUT mark smallint); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.score(answers smallint[], OUT right_answers boolean[], OUT right_count smallint, OUT mark smallint) FROM PUBLIC;


--
-- Name: FUNCTION sender_problem(student text, class text, computer text, class_asked boolean); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.sender_problem(student text, class text, computer text, class_asked boolean) FROM PUBLIC;


--
-- Name: FUNCTION store_attempt(record_id uuid, student text, class text, computer text, finished timestamp with time zone, medium text, anode text, cathode text, steps boolean[], shown_mark integer, OUT refusal text, OUT added boolean); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.store_attempt(record_id uuid, student text, class text, computer text, finished timestamp with time zone, medium text, anode text, cathode text, steps boolean[], shown_mark integer, OUT refusal text, OUT added boolean) FROM PUBLIC;


--
-- Name: FUNCTION store_final_test(record_id uuid, student text, class text, computer text, started timestamp with time zone, finished timestamp with time zone, answers smallint[], shown_right_count integer, shown_mark integer, OUT refusal text, OUT added boolean); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.store_final_test(record_id uuid, student text, class text, computer text, started timestamp with time zone, finished timestamp with time zone, answers smallint[], shown_right_count integer, shown_mark integer, OUT refusal text, OUT added boolean) FROM PUBLIC;


--
-- Name: FUNCTION text_problem(value text, what text, longest integer, letter_needed boolean, empty_allowed boolean); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.text_problem(value text, what text, longest integer, letter_needed boolean, empty_allowed boolean) FROM PUBLIC;


--
-- Name: FUNCTION times_problem(started timestamp with time zone, finished timestamp with time zone, oldest timestamp with time zone); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.times_problem(started timestamp with time zone, finished timestamp with time zone, oldest timestamp with time zone) FROM PUBLIC;


--
-- Name: FUNCTION trainer_mark(steps_right integer); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.trainer_mark(steps_right integer) FROM PUBLIC;
GRANT ALL ON FUNCTION tavrolin.trainer_mark(steps_right integer) TO tavrolin_teacher;
GRANT ALL ON FUNCTION tavrolin.trainer_mark(steps_right integer) TO tavrolin_district;


--
-- Name: FUNCTION trainer_marks(); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.trainer_marks() FROM PUBLIC;
GRANT ALL ON FUNCTION tavrolin.trainer_marks() TO tavrolin_teacher;
GRANT ALL ON FUNCTION tavrolin.trainer_marks() TO tavrolin_district;


--
-- Name: FUNCTION trainer_media(); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.trainer_media() FROM PUBLIC;
GRANT ALL ON FUNCTION tavrolin.trainer_media() TO tavrolin_teacher;
GRANT ALL ON FUNCTION tavrolin.trainer_media() TO tavrolin_district;


--
-- Name: FUNCTION trainer_metals(); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.trainer_metals() FROM PUBLIC;
GRANT ALL ON FUNCTION tavrolin.trainer_metals() TO tavrolin_teacher;
GRANT ALL ON FUNCTION tavrolin.trainer_metals() TO tavrolin_district;


--
-- Name: FUNCTION trainer_steps(); Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

REVOKE ALL ON FUNCTION tavrolin.trainer_steps() FROM PUBLIC;
GRANT ALL ON FUNCTION tavrolin.trainer_steps() TO tavrolin_teacher;
GRANT ALL ON FUNCTION tavrolin.trainer_steps() TO tavrolin_district;


--
-- Name: TABLE attempts; Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

GRANT SELECT,DELETE ON TABLE tavrolin.attempts TO tavrolin_teacher;
GRANT SELECT ON TABLE tavrolin.attempts TO tavrolin_district;


--
-- Name: TABLE computers; Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

GRANT SELECT,DELETE ON TABLE tavrolin.computers TO tavrolin_teacher;
GRANT SELECT ON TABLE tavrolin.computers TO tavrolin_district;


--
-- Name: TABLE final_tests; Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

GRANT SELECT,DELETE ON TABLE tavrolin.final_tests TO tavrolin_teacher;
GRANT SELECT ON TABLE tavrolin.final_tests TO tavrolin_district;


--
-- Name: TABLE schools; Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

GRANT SELECT ON TABLE tavrolin.schools TO tavrolin_teacher;
GRANT SELECT ON TABLE tavrolin.schools TO tavrolin_district;


--
-- Name: TABLE final_test_results; Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

GRANT SELECT ON TABLE tavrolin.final_test_results TO tavrolin_teacher;
GRANT SELECT ON TABLE tavrolin.final_test_results TO tavrolin_district;


--
-- Name: TABLE set_aside; Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

GRANT SELECT,DELETE ON TABLE tavrolin.set_aside TO tavrolin_teacher;
GRANT SELECT ON TABLE tavrolin.set_aside TO tavrolin_district;


--
-- Name: TABLE trainer_attempts; Type: ACL; Schema: tavrolin; Owner: tavrolin_owner
--

GRANT SELECT ON TABLE tavrolin.trainer_attempts TO tavrolin_teacher;
GRANT SELECT ON TABLE tavrolin.trainer_attempts TO tavrolin_district;


--
-- PostgreSQL database dump complete
--



-- Version 3: each school's class lists and the names attached to listed students. A teacher keeps
-- the lists of their own school (typed in or brought from a file in the class overview); a name a
-- student typed that is no one on the list may be attached to a listed student. The records keep
-- the names as typed: the overview puts them under the listed student.
--
-- `keys` holds the folded forms a listed name is found by (as it stands, and with the surname and
-- first name the other way round), worked out by the overview with the same fold as the server's.

CREATE TABLE tavrolin.class_lists (
    school integer NOT NULL REFERENCES tavrolin.schools,
    class text NOT NULL CHECK (btrim(class) <> '' AND length(class) <= 20),
    class_folded text NOT NULL,
    position integer NOT NULL CHECK (position >= 0),
    student text NOT NULL CHECK (btrim(student) <> '' AND length(student) <= 100),
    keys text[] NOT NULL CHECK (array_ndims(keys) = 1 AND array_position(keys, NULL) IS NULL),
    PRIMARY KEY (school, class_folded, position)
);

CREATE TABLE tavrolin.name_aliases (
    school integer NOT NULL REFERENCES tavrolin.schools,
    class text NOT NULL CHECK (btrim(class) <> '' AND length(class) <= 20),
    class_folded text NOT NULL,
    typed text NOT NULL CHECK (btrim(typed) <> '' AND length(typed) <= 100),
    typed_folded text NOT NULL,
    student text NOT NULL CHECK (btrim(student) <> '' AND length(student) <= 100),
    PRIMARY KEY (school, class_folded, typed_folded)
);

ALTER TABLE tavrolin.class_lists ENABLE ROW LEVEL SECURITY;
ALTER TABLE tavrolin.name_aliases ENABLE ROW LEVEL SECURITY;
CREATE POLICY own_school ON tavrolin.class_lists FOR ALL TO tavrolin_teacher
    USING (school = (SELECT tavrolin.school_of(current_user)));
CREATE POLICY own_school ON tavrolin.name_aliases FOR ALL TO tavrolin_teacher
    USING (school = (SELECT tavrolin.school_of(current_user)));
CREATE POLICY every_school ON tavrolin.class_lists FOR SELECT TO tavrolin_district USING (true);
CREATE POLICY every_school ON tavrolin.name_aliases FOR SELECT TO tavrolin_district USING (true);

GRANT SELECT, INSERT, UPDATE, DELETE ON tavrolin.class_lists, tavrolin.name_aliases TO tavrolin_teacher;
GRANT SELECT ON tavrolin.class_lists, tavrolin.name_aliases TO tavrolin_district;

UPDATE tavrolin.schema_version SET version = 3;

-- The Sprout schema of a PostgreSQL database, installed by the database's owner on its first
-- connection. Everything lives in the schema "sprout".
CREATE SCHEMA sprout;

CREATE TABLE sprout.meta (
    schema_version integer NOT NULL,
    -- Changes up to this sequence number were pruned from the log.
    pruned_through bigint NOT NULL DEFAULT 0
);
INSERT INTO sprout.meta(schema_version) VALUES (1);

-- Every document, its fields in the client's canonical binary form. The scope is the first two
-- segments of the path ("classrooms/ABCDE", "teachers/uid"): what access is granted by.
CREATE TABLE sprout.documents (
    path text COLLATE "C" PRIMARY KEY,
    parent text COLLATE "C" NOT NULL,
    id text COLLATE "C" NOT NULL,
    data bytea NOT NULL,
    scope text COLLATE "C" GENERATED ALWAYS AS (split_part(path, '/', 1) || '/' || split_part(path, '/', 2)) STORED
);
CREATE INDEX documents_by_parent ON sprout.documents(parent, id);

-- One row per top-level field, so that equality and order on any field use an index. rank orders
-- the value types (null, bool, number, timestamp, string, array, map); the value is in the column
-- of its kind. Long strings are indexed by their start.
CREATE TABLE sprout.document_fields (
    path text COLLATE "C" NOT NULL REFERENCES sprout.documents(path) ON DELETE CASCADE,
    parent text COLLATE "C" NOT NULL,
    name text COLLATE "C" NOT NULL,
    rank smallint NOT NULL,
    number numeric,
    string text COLLATE "C",
    bytes bytea,
    scope text COLLATE "C" GENERATED ALWAYS AS (split_part(path, '/', 1) || '/' || split_part(path, '/', 2)) STORED,
    PRIMARY KEY (path, name)
);
CREATE INDEX document_fields_by_value ON sprout.document_fields(parent, name, rank, number, left(string, 256));

-- Every committed change, so that listeners on every device find what to refresh.
CREATE TABLE sprout.changes (
    seq bigint PRIMARY KEY,
    path text COLLATE "C" NOT NULL,
    scope text COLLATE "C" GENERATED ALWAYS AS (split_part(path, '/', 1) || '/' || split_part(path, '/', 2)) STORED
);
CREATE SEQUENCE sprout.change_numbers;

-- Logs a document's change and tells the listening devices, in the writer's transaction. The lock
-- makes writers number and commit their changes in one order, so a reader that has seen change n
-- has seen every change before it.
CREATE FUNCTION sprout.log_change() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    number bigint;
BEGIN
    PERFORM pg_advisory_xact_lock(1936748661);
    number := nextval('sprout.change_numbers');
    INSERT INTO sprout.changes(seq, path) VALUES (number, CASE WHEN TG_OP = 'DELETE' THEN OLD.path ELSE NEW.path END);
    IF number % 1000 = 0 THEN
        DELETE FROM sprout.changes WHERE seq <= number - 10000;
        UPDATE sprout.meta SET pruned_through = greatest(pruned_through, number - 10000);
    END IF;
    PERFORM pg_notify('sprout_changes', '');
    RETURN NULL;
END $$;
CREATE TRIGGER documents_changed AFTER INSERT OR UPDATE OR DELETE ON sprout.documents
    FOR EACH ROW EXECUTE FUNCTION sprout.log_change();

CREATE FUNCTION sprout.pruned_through() RETURNS bigint
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT pruned_through FROM sprout.meta
$$;

-- Access. The database's owner (the back office) reaches everything. Every other role is held to
-- the rows of the classrooms its device has joined by the classroom's code. A device is known by
-- the random key that its connections carry in the setting "sprout.device"; only the joining
-- function writes the joins, and no device reads them, so a key is reached only by knowing it.
CREATE TABLE sprout.joined_classrooms (
    device text COLLATE "C" NOT NULL,
    scope text COLLATE "C" NOT NULL,
    joined_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (device, scope)
);

-- Wrong codes by the address they came from: a code is the only key a child has, so codes must
-- not be tried one after another.
CREATE TABLE sprout.failed_joins (
    address inet,
    failed_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX failed_joins_by_address ON sprout.failed_joins(address, failed_at);

-- Joins the connection's device to the classroom of the code; false when no classroom has it.
-- After ten wrong codes from one address within fifteen minutes, every code is refused until the
-- oldest of them is fifteen minutes old.
CREATE FUNCTION sprout.join_classroom(code text) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    caller_device text := current_setting('sprout.device', true);
    caller_address inet := inet_client_addr();
BEGIN
    IF caller_device IS NULL OR length(caller_device) < 20 THEN
        RAISE EXCEPTION 'This connection names no device, so it cannot join a classroom';
    END IF;
    -- Attempts from one address are counted one at a time.
    PERFORM pg_advisory_xact_lock(1936748662, hashtext(coalesce(host(caller_address), '')));
    DELETE FROM sprout.failed_joins WHERE failed_at < now() - interval '15 minutes';
    IF (SELECT count(*) FROM sprout.failed_joins WHERE address IS NOT DISTINCT FROM caller_address) >= 10 THEN
        RAISE EXCEPTION 'Too many wrong classroom codes were tried: wait a few minutes';
    END IF;
    IF code <> '' AND strpos(code, '/') = 0 AND EXISTS (SELECT FROM sprout.documents WHERE path = 'classrooms/' || code) THEN
        INSERT INTO sprout.joined_classrooms(device, scope) VALUES (caller_device, 'classrooms/' || code)
            ON CONFLICT DO NOTHING;
        RETURN true;
    END IF;
    INSERT INTO sprout.failed_joins(address) VALUES (caller_address);
    RETURN false;
END $$;

-- Teacher accounts: each is a login role, member of sprout_teacher, whose password the server
-- keeps only as the SCRAM verifier that the teacher's device computed.
CREATE TABLE sprout.teachers (
    role name PRIMARY KEY,
    user_id text COLLATE "C" NOT NULL UNIQUE
);
-- The teacher who made each classroom.
CREATE TABLE sprout.classroom_owners (
    scope text COLLATE "C" PRIMARY KEY,
    user_id text COLLATE "C" NOT NULL
);

-- The role of the account of an e-mail key (NFC, case-folded): the same for every caller, so that
-- a sign-in cannot tell a missing account from a wrong password.
CREATE FUNCTION sprout.role_for(email_key text) RETURNS name
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog AS $$
    SELECT ('sprout_teacher_' || md5(email_key))::name
$$;

-- Makes the account's role from a SCRAM verifier: a password in any other form would have crossed
-- the network. Gives the role to connect as; null when the e-mail key has an account already.
CREATE FUNCTION sprout.sign_up(email_key text, user_id text, verifier text) RETURNS name
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    made name := sprout.role_for(email_key);
BEGIN
    IF verifier IS NULL OR verifier !~ '^SCRAM-SHA-256\$[0-9]+:[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+$' THEN
        RAISE EXCEPTION 'A password reaches the server only as a SCRAM-SHA-256 verifier';
    END IF;
    IF user_id IS NULL OR user_id !~ '^[A-Za-z0-9]{1,64}$' THEN
        RAISE EXCEPTION 'A user id is made of letters and digits';
    END IF;
    IF EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = made) THEN
        RETURN NULL;
    END IF;
    EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE sprout_teacher', made, verifier);
    INSERT INTO sprout.teachers(role, user_id) VALUES (made, user_id);
    RETURN made;
EXCEPTION WHEN duplicate_object OR unique_violation THEN
    RETURN NULL; -- signed up at the same moment by another device
END $$;

-- The user id of the teacher the connection signed in as, if any.
CREATE FUNCTION sprout.teacher_user() RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT user_id FROM sprout.teachers WHERE role = session_user
$$;

-- The scopes the connection may reach: the classrooms its device joined by code, and for a
-- teacher their own documents and the classrooms they made.
CREATE FUNCTION sprout.reachable_scopes() RETURNS SETOF text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT scope FROM sprout.joined_classrooms WHERE device = current_setting('sprout.device', true)
    UNION ALL SELECT 'teachers/' || sprout.teacher_user() WHERE sprout.teacher_user() IS NOT NULL
    UNION ALL SELECT scope FROM sprout.classroom_owners WHERE user_id = sprout.teacher_user()
$$;

-- Makes the signed-in teacher the owner of a classroom code before they make the classroom, so
-- that its documents are theirs from then on. False when the code is another's, or a classroom
-- of the back office.
CREATE FUNCTION sprout.claim_classroom(code text) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    teacher text := sprout.teacher_user();
    claimed text := 'classrooms/' || code;
BEGIN
    IF teacher IS NULL OR code IS NULL OR code = '' OR strpos(code, '/') > 0 THEN
        RETURN false;
    END IF;
    IF NOT EXISTS (SELECT FROM sprout.documents WHERE path = claimed) THEN
        INSERT INTO sprout.classroom_owners(scope, user_id) VALUES (claimed, teacher) ON CONFLICT DO NOTHING;
    END IF;
    RETURN EXISTS (SELECT FROM sprout.classroom_owners WHERE scope = claimed AND user_id = teacher);
END $$;

ALTER TABLE sprout.documents ENABLE ROW LEVEL SECURITY;
ALTER TABLE sprout.document_fields ENABLE ROW LEVEL SECURITY;
ALTER TABLE sprout.changes ENABLE ROW LEVEL SECURITY;
CREATE POLICY reachable ON sprout.documents USING (scope IN (SELECT sprout.reachable_scopes()))
    WITH CHECK (scope IN (SELECT sprout.reachable_scopes()));
CREATE POLICY reachable ON sprout.document_fields
    USING (scope IN (SELECT sprout.reachable_scopes())) WITH CHECK (scope IN (SELECT sprout.reachable_scopes()));
CREATE POLICY reachable ON sprout.changes FOR SELECT USING (scope IN (SELECT sprout.reachable_scopes()));

REVOKE ALL ON FUNCTION sprout.join_classroom(text), sprout.reachable_scopes(), sprout.sign_up(text, text, text),
    sprout.teacher_user(), sprout.claim_classroom(text) FROM PUBLIC;

-- The devices' role and the teachers' group; the setup of a school's server makes them beforehand.
DO $$
DECLARE
    needed text;
BEGIN
    FOREACH needed IN ARRAY ARRAY['sprout_client', 'sprout_teacher'] LOOP
        BEGIN
            IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = needed) THEN
                EXECUTE format('CREATE ROLE %I NOLOGIN', needed);
            END IF;
        EXCEPTION WHEN duplicate_object OR unique_violation THEN
            NULL; -- made at the same moment by the install of another database
        END;
    END LOOP;
    IF NOT pg_has_role('sprout_teacher', 'sprout_client', 'MEMBER') THEN
        GRANT sprout_client TO sprout_teacher;
    END IF;
END $$;
GRANT USAGE ON SCHEMA sprout TO sprout_client;
GRANT SELECT ON sprout.meta TO sprout_client;
GRANT SELECT, INSERT, UPDATE, DELETE ON sprout.documents, sprout.document_fields TO sprout_client;
GRANT SELECT ON sprout.changes TO sprout_client;
GRANT EXECUTE ON FUNCTION sprout.join_classroom(text), sprout.reachable_scopes(), sprout.pruned_through(),
    sprout.sign_up(text, text, text), sprout.teacher_user(), sprout.claim_classroom(text) TO sprout_client;

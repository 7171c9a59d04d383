-- The Sprout schema of a PostgreSQL database, installed by the database's owner on its first
-- connection. Everything lives in the schema "sprout". The tables come first, those added in
-- version 2 last; everything after the line "-- Rules" (functions, triggers, access rules, rights,
-- grants) is installed again over an older database's, so it must install over the rules of every
-- earlier version. The upgrade of a version-1 database changes its tables (SchemaFromVersion1.sql)
-- and makes the tables added in version 2; every upgrade then installs the rules.
CREATE SCHEMA sprout;

CREATE TABLE sprout.meta (
    schema_version integer NOT NULL,
    -- Changes up to this sequence number were pruned from the log.
    pruned_through bigint NOT NULL DEFAULT 0
);
INSERT INTO sprout.meta(schema_version) VALUES (3);

-- Every document, its fields in the client's canonical binary form. Its parent (the collection's
-- path), id and scope (the first two segments, "classrooms/ABCDE" or "teachers/uid": what access
-- is granted by) are derived from the path by the server, so that no writer can place a document
-- in a listing it does not belong to.
CREATE TABLE sprout.documents (
    path text COLLATE "C" PRIMARY KEY CHECK (path ~ '^[^/]+/[^/]+(/[^/]+/[^/]+)*$'),
    data bytea NOT NULL,
    parent text COLLATE "C" GENERATED ALWAYS AS (left(path, length(path) - strpos(reverse(path), '/'))) STORED,
    id text COLLATE "C" GENERATED ALWAYS AS (right(path, strpos(reverse(path), '/') - 1)) STORED,
    scope text COLLATE "C" GENERATED ALWAYS AS (split_part(path, '/', 1) || '/' || split_part(path, '/', 2)) STORED
);
CREATE INDEX documents_by_parent ON sprout.documents(parent, id);

-- One row per top-level field, so that equality and order on any field use an index. rank orders
-- the value types (null, bool, number, timestamp, string, array, map); the value is in the column
-- of its kind. Long strings are indexed by their start.
CREATE TABLE sprout.document_fields (
    path text COLLATE "C" NOT NULL REFERENCES sprout.documents(path) ON DELETE CASCADE,
    name text COLLATE "C" NOT NULL,
    rank smallint NOT NULL,
    number numeric,
    string text COLLATE "C",
    bytes bytea,
    parent text COLLATE "C" GENERATED ALWAYS AS (left(path, length(path) - strpos(reverse(path), '/'))) STORED,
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
-- The classrooms each device has joined by code. A device is known by the random key that its
-- connections carry in the setting "sprout.device"; only the joining function writes the joins,
-- and no device reads them, so a key is reached only by knowing it.
CREATE TABLE sprout.joined_classrooms (
    device text COLLATE "C" NOT NULL,
    scope text COLLATE "C" NOT NULL,
    joined_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (device, scope)
);

-- Teacher accounts: each is a login role, member of sprout_teacher, whose password the server
-- keeps only as the SCRAM verifier that the teacher's device computed. Roles are named by a keyed
-- hash of the e-mail key, so that the role list, which every role may read, holds no addresses,
-- and two Sprout databases on one server keep their accounts apart. User ids are made here.
CREATE TABLE sprout.server_secret (
    role_key text NOT NULL
);
INSERT INTO sprout.server_secret(role_key) VALUES (replace(gen_random_uuid()::text || gen_random_uuid()::text, '-', ''));

CREATE TABLE sprout.teachers (
    role name PRIMARY KEY,
    user_id text COLLATE "C" NOT NULL UNIQUE,
    email text NOT NULL -- as the teacher typed it
);
-- The teacher who made each classroom; the classroom is theirs while their account lasts.
CREATE TABLE sprout.classroom_owners (
    scope text COLLATE "C" PRIMARY KEY,
    user_id text COLLATE "C" NOT NULL REFERENCES sprout.teachers(user_id) ON DELETE CASCADE
);
-- Signed-in sessions and password-reset codes, known only by a hash of their secret, so that
-- reading the table gives no way in. They go with their account.
CREATE TABLE sprout.sessions (
    token_hash text COLLATE "C" PRIMARY KEY,
    user_id text COLLATE "C" NOT NULL REFERENCES sprout.teachers(user_id) ON DELETE CASCADE,
    started_at timestamptz NOT NULL DEFAULT now()
);
CREATE TABLE sprout.password_resets (
    token_hash text COLLATE "C" PRIMARY KEY,
    user_id text COLLATE "C" NOT NULL REFERENCES sprout.teachers(user_id) ON DELETE CASCADE,
    expires_at timestamptz NOT NULL
);
-- Reset mails waiting for the mail job (the administrator's), the only place a reset code is
-- kept as it is: a row goes once its mail is in the job's outbox, or once its code has expired.
CREATE TABLE sprout.reset_mail (
    id bigserial PRIMARY KEY,
    email text NOT NULL,
    code text NOT NULL,
    expires_at timestamptz NOT NULL
);

-- Tables added in version 2: made by an install, and by the upgrade of a version-1 database.

-- Locked by each writer while it logs its changes, so that writers number and commit them in one
-- order. No client role has any right on it, so no client can take the lock and hold the writers.
CREATE TABLE sprout.change_order ();

-- Attempts at what must not be tried in bulk (a classroom code to join or to make a classroom of,
-- a sign-up, a reset request), each noted in a transaction of its own before it is made, so that
-- rolling the attempt back does not undo its count. The subject (the code, or the e-mail key) is
-- kept hashed. A note serves only the connection that made it, and only once it is committed.
CREATE TABLE sprout.attempts (
    kind text NOT NULL,
    subject text COLLATE "C" NOT NULL,
    address inet,
    account text COLLATE "C",
    device text COLLATE "C",
    noted_at timestamptz NOT NULL DEFAULT clock_timestamp(),
    noted_by xid8 NOT NULL DEFAULT pg_current_xact_id(),
    spent boolean NOT NULL DEFAULT false
);
CREATE INDEX attempts_by_address ON sprout.attempts(kind, address, noted_at);
CREATE INDEX attempts_by_subject ON sprout.attempts(kind, subject, noted_at);
-- One row per client address, locked while an attempt of that address is counted: notes from one
-- address are counted one at a time, and a client can hold only its own address's row.
CREATE TABLE sprout.attempt_sources (
    address text COLLATE "C" PRIMARY KEY,
    last_at timestamptz NOT NULL
);

-- What a device that joined a classroom by its code may write there (the back office writes
-- everything, a teacher everything in their own scopes): per collection, the documents' paths,
-- whether a device may create one, and the fields it may set (a pattern that the whole name
-- matches, and the type of the value). A device deletes nothing. Filled by the rules below.
CREATE TABLE sprout.device_collections (
    collection text PRIMARY KEY,
    path text NOT NULL,
    may_create boolean NOT NULL
);
CREATE TABLE sprout.device_fields (
    collection text NOT NULL REFERENCES sprout.device_collections ON DELETE CASCADE,
    field text NOT NULL,
    value_type text NOT NULL
);

-- Rules ----------------------------------------------------------------------------------------

-- The change log. Logs a document's change and tells the listening devices, in the writer's
-- transaction; a writer waits for the order's lock a bounded time rather than for ever.
CREATE OR REPLACE FUNCTION sprout.log_change() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, sprout SET lock_timeout = '20s' AS $$
DECLARE
    number bigint;
    changed text;
BEGIN
    LOCK TABLE sprout.change_order IN EXCLUSIVE MODE;
    number := nextval('sprout.change_numbers');
    changed := CASE WHEN TG_OP = 'DELETE' THEN OLD.path ELSE NEW.path END;
    INSERT INTO sprout.changes(seq, path) VALUES (number, changed);
    IF number % 1000 = 0 THEN
        DELETE FROM sprout.changes WHERE seq <= number - 10000;
        UPDATE sprout.meta SET pruned_through = greatest(pruned_through, number - 10000);
    END IF;
    PERFORM pg_notify('sprout_changes', sprout.change_tag(split_part(changed, '/', 1) || '/' || split_part(changed, '/', 2)));
    RETURN NULL;
END $$;
-- Fired at the commit, so that a writer holds the order's lock only while it commits, not while
-- its client sends the rest of its transaction: every writer waits for the one holding it.
DROP TRIGGER IF EXISTS documents_changed ON sprout.documents;
CREATE CONSTRAINT TRIGGER documents_changed AFTER INSERT OR UPDATE OR DELETE ON sprout.documents
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION sprout.log_change();

CREATE OR REPLACE FUNCTION sprout.pruned_through() RETURNS bigint
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT pruned_through FROM sprout.meta
$$;

-- A new random secret: 64 hex digits from the server's strong random source.
CREATE OR REPLACE FUNCTION sprout.new_secret() RETURNS text
LANGUAGE sql VOLATILE SET search_path = pg_catalog AS $$
    SELECT replace(gen_random_uuid()::text || gen_random_uuid()::text, '-', '')
$$;

-- A new user id: 28 letters and digits, from a new secret.
CREATE OR REPLACE FUNCTION sprout.new_user_id() RETURNS text
LANGUAGE sql VOLATILE SET search_path = pg_catalog AS $$
    SELECT string_agg(substr('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789', 1 + get_byte(digest, i) % 62, 1), '')
    FROM (SELECT sha256(convert_to(sprout.new_secret(), 'UTF8')) AS digest) made, generate_series(0, 27) i
$$;

-- Every name qualified rather than a search path set, and as stable as the conversion it makes, so
-- that the planner writes the hash into the statements that use it instead of calling it.
CREATE OR REPLACE FUNCTION sprout.secret_hash(secret text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT pg_catalog.encode(pg_catalog.sha256(pg_catalog.convert_to(secret, 'UTF8')), 'hex')
$$;

-- What the connection reaches, worked out anew by every statement, so that an ended session, a
-- session carried instead or a new classroom counts at once. The access rules read these views in
-- place, so that the server plans them with the statement rather than calling a function each
-- time. A view reads its tables with its owner's rights; the connection may read the last three,
-- which hold only what it reaches itself, and each is a security barrier, so that no condition a
-- client adds to a read of it sees the rows it holds back.

-- The teacher of the connection: the role it signed in as, or the session whose secret it carries
-- in the setting "sprout.session".
CREATE OR REPLACE VIEW sprout.connection_teacher AS
    SELECT user_id FROM sprout.teachers WHERE role = session_user
    UNION ALL
    SELECT user_id FROM sprout.sessions WHERE token_hash = sprout.secret_hash(current_setting('sprout.session', true))
    LIMIT 1;
CREATE OR REPLACE FUNCTION sprout.teacher_user() RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
BEGIN
    RETURN (SELECT user_id FROM sprout.connection_teacher);
END $$;

-- Where the connection may write as it pleases: for a teacher their own documents and the
-- classrooms they made.
CREATE OR REPLACE VIEW sprout.connection_owned_scopes WITH (security_barrier) AS
    SELECT owned.scope FROM sprout.connection_teacher t, LATERAL (
        SELECT 'teachers/' || t.user_id
        UNION ALL
        SELECT o.scope FROM sprout.classroom_owners o WHERE o.user_id = t.user_id) owned(scope);
CREATE INDEX IF NOT EXISTS classroom_owners_by_user ON sprout.classroom_owners(user_id);

-- The classrooms the connection's device joined by code, where it writes only what the device
-- rights allow.
CREATE OR REPLACE VIEW sprout.connection_joined_scopes WITH (security_barrier) AS
    SELECT scope FROM sprout.joined_classrooms WHERE device = current_setting('sprout.device', true);

-- Everything the connection may read.
CREATE OR REPLACE VIEW sprout.connection_reachable_scopes WITH (security_barrier) AS
    SELECT scope FROM sprout.connection_owned_scopes UNION ALL SELECT scope FROM sprout.connection_joined_scopes;

-- The tag of a scope in the change notifications: a keyed hash, so that the notifications, which
-- every connection may hear, name no classroom; a listening device reads the change log only for
-- the tags of what it reaches (sprout.change_tags).
CREATE OR REPLACE FUNCTION sprout.change_tag(scope text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT left(sprout.secret_hash(role_key || '/changes/' || scope), 32) FROM sprout.server_secret
$$;

-- The tags of the scopes the connection reaches (a connection that the access rules do not hold
-- hears every notification). Clients have no other way to a tag: with one, a code could be tried
-- against the notifications without being counted.
CREATE OR REPLACE FUNCTION sprout.change_tags() RETURNS SETOF text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT sprout.change_tag(scope) FROM sprout.connection_reachable_scopes
$$;

-- Attempts. Notes one attempt of the connection, refusing it when its address (or account, or
-- subject) has made too many within the window of its kind:
--   join     a classroom code, to join its classroom: 10 wrong codes per address in 15 minutes
--            (a code is the only key a child has; a right one takes its note back);
--   claim    a code to make a classroom of, by a signed-in teacher: 30 per account and 100 per
--            address in an hour;
--   sign_up  an e-mail key to make an account of: 20 per address and 5 per key in an hour;
--   reset    an e-mail key to mail a reset code for: 20 per address and 3 per key in an hour.
CREATE OR REPLACE FUNCTION sprout.note_attempt(kind text, subject text) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    caller_address inet := inet_client_addr();
    caller_account text := sprout.teacher_user();
    caller_device text := current_setting('sprout.device', true);
    hashed text := sprout.secret_hash(coalesce(subject, ''));
    span interval := interval '1 hour';
    per_address integer;
    per_account integer;
    per_subject integer;
    refusal text;
BEGIN
    CASE kind
    WHEN 'join' THEN
        IF caller_device IS NULL OR length(caller_device) < 20 THEN
            RAISE EXCEPTION 'This connection names no device, so it cannot join a classroom';
        END IF;
        span := interval '15 minutes';
        per_address := 10;
        refusal := 'Too many wrong classroom codes were tried: wait a few minutes';
    WHEN 'claim' THEN
        IF caller_account IS NULL THEN
            RAISE EXCEPTION 'Only a signed-in teacher makes classrooms';
        END IF;
        per_address := 100;
        per_account := 30;
        refusal := 'Too many classroom codes were tried: wait an hour';
    WHEN 'sign_up' THEN
        per_address := 20;
        per_subject := 5;
        refusal := 'Too many accounts were asked for: wait an hour';
    WHEN 'reset' THEN
        per_address := 20;
        per_subject := 3;
        refusal := 'Too many password resets were asked for: wait an hour';
    ELSE
        RAISE EXCEPTION 'No such kind of attempt: %', kind;
    END CASE;
    INSERT INTO sprout.attempt_sources(address, last_at) VALUES (coalesce(host(caller_address), 'local'), now())
        ON CONFLICT (address) DO UPDATE SET last_at = excluded.last_at;
    -- Old notes go; those another transaction holds are left for later rather than waited for.
    DELETE FROM sprout.attempts WHERE ctid IN (SELECT ctid FROM sprout.attempts
        WHERE noted_at < now() - interval '1 hour' LIMIT 100 FOR UPDATE SKIP LOCKED);
    IF (SELECT count(*) FROM sprout.attempts a WHERE a.kind = note_attempt.kind
            AND a.address IS NOT DISTINCT FROM caller_address AND a.noted_at > now() - span) >= per_address
        OR (SELECT count(*) FROM sprout.attempts a WHERE a.kind = note_attempt.kind
            AND a.account = caller_account AND a.noted_at > now() - span) >= per_account
        OR (SELECT count(*) FROM sprout.attempts a WHERE a.kind = note_attempt.kind
            AND a.subject = hashed AND a.noted_at > now() - span) >= per_subject THEN
        RAISE EXCEPTION '%', refusal;
    END IF;
    INSERT INTO sprout.attempts(kind, subject, address, account, device)
        VALUES (kind, hashed, caller_address, caller_account, caller_device);
END $$;

-- Whether the connection noted an attempt of this kind and subject, in a transaction that has
-- committed, within the hour (and, when `spending`, one that was not spent yet, which it then
-- spends).
CREATE OR REPLACE FUNCTION sprout.noted(kind text, subject text, spending boolean DEFAULT false) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    found_note tid;
BEGIN
    SELECT a.ctid INTO found_note FROM sprout.attempts a
    WHERE a.kind = noted.kind AND a.subject = sprout.secret_hash(coalesce(noted.subject, ''))
        AND a.address IS NOT DISTINCT FROM inet_client_addr()
        AND a.account IS NOT DISTINCT FROM sprout.teacher_user()
        AND a.device IS NOT DISTINCT FROM current_setting('sprout.device', true)
        AND a.noted_at > now() - interval '1 hour' AND a.noted_by <> pg_current_xact_id()
        AND NOT (spending AND a.spent)
    LIMIT 1;
    IF found_note IS NULL THEN
        RETURN false;
    END IF;
    IF spending THEN
        UPDATE sprout.attempts SET spent = true WHERE ctid = found_note;
    END IF;
    RETURN true;
END $$;

-- Joins the connection's device to the classroom of the code, once the attempt is noted; false
-- when no classroom has it.
CREATE OR REPLACE FUNCTION sprout.join_classroom(code text) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    caller_device text := current_setting('sprout.device', true);
BEGIN
    IF NOT sprout.noted('join', code) THEN
        -- Another of the device's connections joined meanwhile and took back every note of the
        -- code, this one's too, in the transaction that joined: the join is there to be seen.
        IF EXISTS (SELECT FROM sprout.joined_classrooms WHERE device = caller_device AND scope = 'classrooms/' || code) THEN
            RETURN true;
        END IF;
        RAISE EXCEPTION 'A classroom code is tried only once the attempt is noted (sprout.note_attempt)';
    END IF;
    IF code <> '' AND strpos(code, '/') = 0 AND EXISTS (SELECT FROM sprout.documents WHERE path = 'classrooms/' || code) THEN
        INSERT INTO sprout.joined_classrooms(device, scope) VALUES (caller_device, 'classrooms/' || code)
            ON CONFLICT DO NOTHING;
        DELETE FROM sprout.attempts WHERE kind = 'join' AND subject = sprout.secret_hash(code)
            AND address IS NOT DISTINCT FROM inet_client_addr() AND device = caller_device;
        RETURN true;
    END IF;
    RETURN false;
END $$;

-- Whether the signed-in teacher may make a classroom of the code: 'own' when it is theirs
-- already, 'free' when nobody has it, 'taken' when another has, and 'unnoted' when the attempt
-- was not noted, which a code that is not the teacher's needs before it is answered.
CREATE OR REPLACE FUNCTION sprout.classroom_code_status(code text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
BEGIN
    IF 'classrooms/' || code IN (SELECT scope FROM sprout.connection_owned_scopes) THEN
        RETURN 'own';
    END IF;
    IF NOT sprout.noted('claim', code) THEN
        RETURN 'unnoted';
    END IF;
    IF EXISTS (SELECT FROM sprout.classroom_owners WHERE scope = 'classrooms/' || code)
        OR EXISTS (SELECT FROM sprout.documents WHERE scope = 'classrooms/' || code) THEN
        RETURN 'taken';
    END IF;
    RETURN 'free';
END $$;

-- Whether the connection may make the classroom of this path: a signed-in teacher who noted the
-- code, a well-formed code that nobody has. Making it makes the teacher its owner.
CREATE OR REPLACE FUNCTION sprout.may_found(path text) RETURNS boolean
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT path ~ '^classrooms/[ABCDEFGHJKMNPQRSTUVWXYZ1-9]{5}$'
        AND sprout.teacher_user() IS NOT NULL
        AND NOT EXISTS (SELECT FROM sprout.classroom_owners o WHERE o.scope = may_found.path)
        AND NOT EXISTS (SELECT FROM sprout.documents d WHERE d.scope = may_found.path)
        AND sprout.noted('claim', split_part(path, '/', 2))
$$;

CREATE OR REPLACE FUNCTION sprout.record_founder() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
BEGIN
    IF NEW.path = NEW.scope AND NEW.path LIKE 'classrooms/%' AND sprout.teacher_user() IS NOT NULL
        AND NOT EXISTS (SELECT FROM sprout.classroom_owners WHERE scope = NEW.scope) THEN
        INSERT INTO sprout.classroom_owners(scope, user_id) VALUES (NEW.scope, sprout.teacher_user());
    END IF;
    RETURN NULL;
END $$;
CREATE OR REPLACE TRIGGER classroom_founded AFTER INSERT ON sprout.documents
    FOR EACH ROW EXECUTE FUNCTION sprout.record_founder();

-- The top-level fields of a document's stored form: each one's name, type, encoded value and, for
-- the index, its number (bools, integers, timestamps), double or text. Raises on malformed data.
CREATE OR REPLACE FUNCTION sprout.varint_at(data bytea, here integer) RETURNS numeric[]
LANGUAGE plpgsql IMMUTABLE STRICT SET search_path = pg_catalog AS $$
DECLARE
    value numeric := 0;
    scale numeric := 1;
    byte integer;
BEGIN
    FOR step IN 1..10 LOOP
        IF here >= length(data) THEN
            RAISE EXCEPTION 'The document data is cut short';
        END IF;
        byte := get_byte(data, here);
        here := here + 1;
        value := value + (byte & 127) * scale;
        IF byte < 128 THEN
            RETURN ARRAY[value, here];
        END IF;
        scale := scale * 128;
    END LOOP;
    RAISE EXCEPTION 'The document data holds a malformed number';
END $$;

CREATE OR REPLACE FUNCTION sprout.value_end(data bytea, here integer, depth integer) RETURNS integer
LANGUAGE plpgsql IMMUTABLE STRICT SET search_path = pg_catalog AS $$
DECLARE
    tag integer;
    read numeric[];
    count numeric;
BEGIN
    IF depth > 64 OR here >= length(data) THEN
        RAISE EXCEPTION 'The document data is malformed';
    END IF;
    tag := get_byte(data, here);
    here := here + 1;
    CASE tag
    WHEN 0, 1, 2 THEN RETURN here;
    WHEN 3, 6 THEN RETURN (sprout.varint_at(data, here))[2];
    WHEN 4 THEN
        IF here + 8 > length(data) THEN
            RAISE EXCEPTION 'The document data is cut short';
        END IF;
        RETURN here + 8;
    WHEN 5 THEN
        read := sprout.varint_at(data, here);
        IF read[2] + read[1] > length(data) THEN
            RAISE EXCEPTION 'The document data is cut short';
        END IF;
        RETURN read[2] + read[1];
    WHEN 7, 8 THEN
        read := sprout.varint_at(data, here);
        count := read[1];
        here := read[2];
        WHILE count > 0 LOOP
            IF tag = 8 THEN
                read := sprout.varint_at(data, here);
                here := read[2] + read[1];
            END IF;
            here := sprout.value_end(data, here, depth + 1);
            count := count - 1;
        END LOOP;
        RETURN here;
    ELSE
        RAISE EXCEPTION 'The document data holds an unknown value type';
    END CASE;
END $$;

CREATE OR REPLACE FUNCTION sprout.stored_fields(data bytea)
RETURNS TABLE(name text, value_type text, value bytea, number numeric, float_value double precision, string text)
LANGUAGE plpgsql IMMUTABLE STRICT SET search_path = pg_catalog AS $$
DECLARE
    read numeric[];
    remaining numeric;
    here integer;
    finish integer;
    tag integer;
    bits numeric;
    exponent integer;
    mantissa numeric;
BEGIN
    read := sprout.varint_at(data, 0);
    remaining := read[1];
    here := read[2];
    WHILE remaining > 0 LOOP
        read := sprout.varint_at(data, here);
        IF read[2] + read[1] > length(data) THEN
            RAISE EXCEPTION 'The document data is cut short';
        END IF;
        name := convert_from(substring(data FROM read[2]::integer + 1 FOR read[1]::integer), 'UTF8');
        here := read[2] + read[1];
        finish := sprout.value_end(data, here, 1);
        tag := get_byte(data, here);
        value := substring(data FROM here + 1 FOR finish - here);
        value_type := (ARRAY['null', 'bool', 'bool', 'integer', 'double', 'text', 'timestamp', 'array', 'map'])[tag + 1];
        number := NULL;
        float_value := NULL;
        string := NULL;
        IF tag IN (1, 2) THEN
            number := tag - 1;
        ELSIF tag IN (3, 6) THEN
            bits := (sprout.varint_at(data, here + 1))[1];
            number := CASE WHEN mod(bits, 2) = 0 THEN div(bits, 2) ELSE -div(bits + 1, 2) END;
        ELSIF tag = 4 THEN
            bits := 0;
            FOR i IN REVERSE 7..0 LOOP
                bits := bits * 256 + get_byte(data, here + 1 + i);
            END LOOP;
            exponent := (div(bits, 2 ^ 52::numeric) % 2048)::integer;
            mantissa := bits % (2 ^ 52::numeric);
            float_value := CASE
                WHEN exponent = 2047 AND mantissa <> 0 THEN 'NaN'::double precision
                WHEN exponent = 2047 THEN 'Infinity'::double precision
                WHEN exponent = 0 THEN mantissa::double precision * 2::double precision ^ -1074
                ELSE (1 + mantissa::double precision / 2::double precision ^ 52) * 2::double precision ^ (exponent - 1023)
            END;
            IF bits >= 2 ^ 63::numeric THEN
                float_value := -float_value;
            END IF;
        ELSIF tag = 5 THEN
            read := sprout.varint_at(data, here + 1);
            string := convert_from(substring(data FROM read[2]::integer + 1 FOR read[1]::integer), 'UTF8');
        END IF;
        RETURN NEXT;
        here := finish;
        remaining := remaining - 1;
    END LOOP;
    IF here <> length(data) THEN
        RAISE EXCEPTION 'The document data runs past its fields';
    END IF;
END $$;

-- Device rights.
DELETE FROM sprout.device_collections;
INSERT INTO sprout.device_collections(collection, path, may_create) VALUES
    ('students', '^classrooms/[^/]+/students/[^/]+$', false),
    ('programmes', '^classrooms/[^/]+/students/[^/]+/programmes/[^/]+$', true),
    ('themes', '^classrooms/[^/]+/students/[^/]+/programmes/[^/]+/themes/[^/]+$', true),
    ('modules', '^classrooms/[^/]+/students/[^/]+/programmes/[^/]+/themes/[^/]+/modules/[^/]+$', true);
INSERT INTO sprout.device_fields(collection, field, value_type) VALUES
    ('students', 'points', 'integer'),
    ('students', 'is_avatar_created', 'bool'),
    ('students', 'avatar_choices', 'map'),
    ('programmes', 'id', 'text'),
    ('themes', 'id', 'text'),
    ('modules', 'id', 'text'),
    ('modules', 'is_unlocked', 'bool'),
    ('modules', 'is_in_progress', 'bool'),
    ('modules', 'progression', 'integer'),
    ('modules', 'points', 'integer'),
    ('modules', 'completion_count', 'integer'),
    ('modules', 'completion_date', 'timestamp'),
    ('modules', 'teacher_score', 'integer'),
    ('modules', 'level[0-9]{2,}(_cards|_answers|_custom)?', 'array'),
    ('modules', 'level[0-9]{2,}_selected', 'integer');

CREATE OR REPLACE FUNCTION sprout.device_collection(path text) RETURNS sprout.device_collections
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT * FROM sprout.device_collections c WHERE device_collection.path ~ c.path
$$;

-- Whether a device may set (or remove) the field of the document of this path to a value of this
-- type (any type, for a removal).
CREATE OR REPLACE FUNCTION sprout.device_may_set(path text, field text, value_type text DEFAULT NULL) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT EXISTS (SELECT FROM sprout.device_fields f
        WHERE f.collection = (sprout.device_collection(device_may_set.path)).collection
            AND device_may_set.field ~ ('^(' || f.field || ')$')
            AND (device_may_set.value_type IS NULL OR f.value_type = device_may_set.value_type))
$$;

-- Why a device may not make this write (the document as it was, null when new, and as it would
-- be), or null when it may.
CREATE OR REPLACE FUNCTION sprout.device_write_refusal(old_path text, old_data bytea, new_path text, new_data bytea) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    collection sprout.device_collections := sprout.device_collection(new_path);
    changed record;
BEGIN
    IF old_path IS DISTINCT FROM new_path AND old_path IS NOT NULL THEN
        RETURN 'A device does not move documents';
    END IF;
    IF collection.collection IS NULL OR (old_path IS NULL AND NOT collection.may_create) THEN
        RETURN 'A device does not ' || CASE WHEN old_path IS NULL THEN 'make ' ELSE 'change ' END || new_path;
    END IF;
    FOR changed IN
        SELECT coalesce(n.name, o.name) AS name, n.value_type FROM sprout.stored_fields(new_data) n
        FULL JOIN sprout.stored_fields(coalesce(old_data, '\x00'::bytea)) o ON o.name = n.name
        WHERE n.value IS DISTINCT FROM o.value
    LOOP
        IF NOT sprout.device_may_set(new_path, changed.name, changed.value_type) THEN
            RETURN 'A device does not set "' || changed.name || '" of ' || new_path ||
                CASE WHEN changed.value_type IS NULL THEN '' ELSE ' to a value of type ' || changed.value_type END;
        END IF;
    END LOOP;
    RETURN NULL;
END $$;

-- Holds a device, in a classroom it joined, to the device rights; the back office and a teacher in
-- their own scopes are not held. Runs as the writer, so that it knows whether the access rules
-- hold them.
CREATE OR REPLACE FUNCTION sprout.check_device_write() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, sprout AS $$
DECLARE
    refusal text;
BEGIN
    IF NOT row_security_active('sprout.documents')
        OR split_part(NEW.path, '/', 1) || '/' || split_part(NEW.path, '/', 2) IN (SELECT scope FROM sprout.connection_owned_scopes)
        OR (TG_OP = 'INSERT' AND sprout.may_found(NEW.path)) THEN
        RETURN NEW;
    END IF;
    IF TG_OP = 'UPDATE' THEN
        refusal := sprout.device_write_refusal(OLD.path, OLD.data, NEW.path, NEW.data);
    ELSE
        refusal := sprout.device_write_refusal(NULL, NULL, NEW.path, NEW.data);
    END IF;
    IF refusal IS NOT NULL THEN
        RAISE EXCEPTION USING MESSAGE = refusal, ERRCODE = 'insufficient_privilege';
    END IF;
    RETURN NEW;
END $$;
CREATE OR REPLACE TRIGGER device_writes BEFORE INSERT OR UPDATE ON sprout.documents
    FOR EACH ROW EXECUTE FUNCTION sprout.check_device_write();

-- Whether an index row a device writes says what the document's stored form holds.
CREATE OR REPLACE FUNCTION sprout.matches_stored_field(path text, name text, rank smallint, number numeric,
                                                       string text, bytes bytea) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT EXISTS (SELECT FROM sprout.documents d, sprout.stored_fields(d.data) f
        WHERE d.path = matches_stored_field.path AND f.name = matches_stored_field.name
            AND matches_stored_field.rank = CASE f.value_type WHEN 'null' THEN 0 WHEN 'bool' THEN 1 WHEN 'integer' THEN 2
                WHEN 'double' THEN 2 WHEN 'timestamp' THEN 3 WHEN 'text' THEN 4 WHEN 'array' THEN 5 ELSE 6 END
            AND CASE WHEN f.value_type = 'double' THEN matches_stored_field.number::double precision = f.float_value
                     ELSE matches_stored_field.number IS NOT DISTINCT FROM f.number END
            AND matches_stored_field.string IS NOT DISTINCT FROM f.string
            AND matches_stored_field.bytes IS NOT DISTINCT FROM CASE WHEN f.value_type IN ('array', 'map') THEN f.value END)
$$;

-- Access. The database's owner (the back office) reaches everything. A teacher reads and writes
-- their own scopes; a device reads the classrooms it joined and writes there what the device
-- rights allow (checked by the trigger above); a teacher makes a classroom by creating its
-- document under a code they noted.
ALTER TABLE sprout.documents ENABLE ROW LEVEL SECURITY;
ALTER TABLE sprout.document_fields ENABLE ROW LEVEL SECURITY;
ALTER TABLE sprout.changes ENABLE ROW LEVEL SECURITY;
DO $$
DECLARE
    old record;
BEGIN
    FOR old IN SELECT policyname, tablename FROM pg_catalog.pg_policies WHERE schemaname = 'sprout' LOOP
        EXECUTE format('DROP POLICY %I ON sprout.%I', old.policyname, old.tablename);
    END LOOP;
END $$;
-- What the rules called before they read the views above.
DROP FUNCTION IF EXISTS sprout.reachable_scopes(), sprout.owned_scopes(), sprout.joined_scopes();

-- What the connection owns it reads through "reads", so that the owner's policies are one per kind
-- of write and a read works out only what the connection reaches. The founding rule's pattern
-- stands first, so that the write of any other document does not call the function.
CREATE POLICY reads ON sprout.documents FOR SELECT USING (scope IN (SELECT scope FROM sprout.connection_reachable_scopes));
CREATE POLICY owner_inserts ON sprout.documents FOR INSERT WITH CHECK (scope IN (SELECT scope FROM sprout.connection_owned_scopes));
CREATE POLICY owner_updates ON sprout.documents FOR UPDATE
    USING (scope IN (SELECT scope FROM sprout.connection_owned_scopes)) WITH CHECK (scope IN (SELECT scope FROM sprout.connection_owned_scopes));
CREATE POLICY owner_deletes ON sprout.documents FOR DELETE USING (scope IN (SELECT scope FROM sprout.connection_owned_scopes));
CREATE POLICY founding ON sprout.documents FOR INSERT
    WITH CHECK (path ~ '^classrooms/[^/]+$' AND sprout.may_found(path));
CREATE POLICY device_creates ON sprout.documents FOR INSERT WITH CHECK (scope IN (SELECT scope FROM sprout.connection_joined_scopes));
CREATE POLICY device_updates ON sprout.documents FOR UPDATE
    USING (scope IN (SELECT scope FROM sprout.connection_joined_scopes)) WITH CHECK (scope IN (SELECT scope FROM sprout.connection_joined_scopes));

CREATE POLICY reads ON sprout.document_fields FOR SELECT USING (scope IN (SELECT scope FROM sprout.connection_reachable_scopes));
CREATE POLICY owner_inserts ON sprout.document_fields FOR INSERT WITH CHECK (scope IN (SELECT scope FROM sprout.connection_owned_scopes));
CREATE POLICY owner_updates ON sprout.document_fields FOR UPDATE
    USING (scope IN (SELECT scope FROM sprout.connection_owned_scopes)) WITH CHECK (scope IN (SELECT scope FROM sprout.connection_owned_scopes));
CREATE POLICY owner_deletes ON sprout.document_fields FOR DELETE USING (scope IN (SELECT scope FROM sprout.connection_owned_scopes));
CREATE POLICY device_indexes ON sprout.document_fields FOR INSERT
    WITH CHECK (scope IN (SELECT scope FROM sprout.connection_joined_scopes) AND sprout.matches_stored_field(path, name, rank, number, string, bytes));
CREATE POLICY device_unindexes ON sprout.document_fields FOR DELETE
    USING (scope IN (SELECT scope FROM sprout.connection_joined_scopes) AND sprout.device_may_set(path, name));

CREATE POLICY reads ON sprout.changes FOR SELECT USING (scope IN (SELECT scope FROM sprout.connection_reachable_scopes));

-- The application data that the operator publishes ("appData"/{platform}: the enabled programmes,
-- the version check): every device reads it, and only the owner writes it.
CREATE POLICY published ON sprout.documents FOR SELECT USING (parent = 'appData');
CREATE POLICY published ON sprout.document_fields FOR SELECT USING (parent = 'appData');

-- Accounts.

-- The e-mail key of an address as the server sees it (NFC, then lower case), which the key a
-- device gives at sign-up must equal, so that each key mails one address, its own.
DO $$
BEGIN
    EXECUTE format($f$CREATE OR REPLACE FUNCTION sprout.email_key(address text) RETURNS text
        LANGUAGE sql IMMUTABLE STRICT SET search_path = pg_catalog AS
        'SELECT lower(normalize(address, NFC) %s)'$f$,
        CASE WHEN EXISTS (SELECT FROM pg_catalog.pg_collation WHERE collname = 'und-x-icu')
             THEN 'COLLATE "und-x-icu"' ELSE '' END);
END $$;

-- The role of the account of an e-mail key (NFC, case-folded), whether it exists or not, so that a
-- sign-in cannot tell a missing account from a wrong password.
CREATE OR REPLACE FUNCTION sprout.role_for(email_key text) RETURNS name
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT ('sprout_teacher_' || left(sprout.secret_hash(role_key || '/' || email_key), 40))::name
    FROM sprout.server_secret
$$;

CREATE OR REPLACE FUNCTION sprout.is_verifier(verifier text) RETURNS boolean
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog AS $$
    SELECT verifier ~ '^SCRAM-SHA-256\$[0-9]+:[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+$'
$$;

-- Makes the account of an address (whose key the attempt noted) from a SCRAM verifier (a password
-- in any other form would have crossed the network), with a user id made here, together with its
-- first session, both or neither. Gives the role to connect as, the session's secret and the user
-- id; no row when the e-mail key has an account already.
CREATE OR REPLACE FUNCTION sprout.sign_up(email_key text, email text, verifier text)
RETURNS TABLE(role name, session text, user_id text)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    made name := sprout.role_for(email_key);
    secret text := sprout.new_secret();
    made_id text := sprout.new_user_id();
BEGIN
    IF verifier IS NULL OR NOT sprout.is_verifier(verifier) THEN
        RAISE EXCEPTION 'A password reaches the server only as a SCRAM-SHA-256 verifier';
    END IF;
    IF email IS NULL OR email = '' THEN
        RAISE EXCEPTION 'An account needs an e-mail address';
    END IF;
    IF email ~ '[[:cntrl:]<>]' THEN
        RAISE EXCEPTION 'An e-mail address holds no line breaks or angle brackets';
    END IF;
    IF email_key IS DISTINCT FROM sprout.email_key(email) THEN
        RAISE EXCEPTION 'The e-mail key is not the address''s own';
    END IF;
    IF NOT sprout.noted('sign_up', email_key) THEN
        RAISE EXCEPTION 'An account is asked for only once the attempt is noted (sprout.note_attempt)';
    END IF;
    IF EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = made) THEN
        RETURN;
    END IF;
    BEGIN
        EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE sprout_teacher', made, verifier);
        INSERT INTO sprout.teachers(role, user_id, email) VALUES (made, made_id, sign_up.email);
    EXCEPTION WHEN duplicate_object OR unique_violation THEN
        RETURN; -- signed up at the same moment by another device
    END;
    INSERT INTO sprout.sessions(token_hash, user_id) VALUES (sprout.secret_hash(secret), made_id);
    RETURN QUERY SELECT made, secret, made_id;
END $$;

-- A new session of the teacher whose role the connection signed in as with their password.
CREATE OR REPLACE FUNCTION sprout.start_session() RETURNS TABLE(session text, user_id text, email text)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    secret text := sprout.new_secret();
    teacher sprout.teachers%ROWTYPE;
BEGIN
    SELECT * INTO teacher FROM sprout.teachers WHERE role = session_user;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    INSERT INTO sprout.sessions(token_hash, user_id) VALUES (sprout.secret_hash(secret), teacher.user_id);
    RETURN QUERY SELECT secret, teacher.user_id, teacher.email;
END $$;

-- The account of a session; no row when the session or its account is gone.
CREATE OR REPLACE FUNCTION sprout.session_account(session text) RETURNS TABLE(user_id text, email text)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT t.user_id, t.email FROM sprout.sessions s JOIN sprout.teachers t ON t.user_id = s.user_id
    WHERE s.token_hash = sprout.secret_hash(session)
$$;

CREATE OR REPLACE FUNCTION sprout.end_session(session text) RETURNS void
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    DELETE FROM sprout.sessions WHERE token_hash = sprout.secret_hash(session)
$$;

-- Removes the account of the session, its role, sessions, reset codes and the ownership of its
-- classrooms; false when the session is gone.
CREATE OR REPLACE FUNCTION sprout.delete_account(session text) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    gone sprout.teachers%ROWTYPE;
BEGIN
    DELETE FROM sprout.teachers t USING sprout.sessions s
        WHERE s.token_hash = sprout.secret_hash(session) AND t.user_id = s.user_id RETURNING t.* INTO gone;
    IF NOT FOUND THEN
        RETURN false;
    END IF;
    EXECUTE format('DROP ROLE %I', gone.role);
    RETURN true;
END $$;

-- Makes a reset code for the account of the e-mail key (whose attempt was noted, each note
-- serving one request) and queues its mail for the mail job. An address without an account gets
-- nothing, and the caller is not told which it was. Codes are made here, never taken from a
-- device: a code a device chose would let it reset any account.
CREATE OR REPLACE FUNCTION sprout.request_password_reset(email_key text) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    code text := sprout.new_secret();
    teacher sprout.teachers%ROWTYPE;
    expiry timestamptz := now() + interval '1 hour';
BEGIN
    IF NOT sprout.noted('reset', email_key, true) THEN
        RAISE EXCEPTION 'A reset is asked for only once the attempt is noted (sprout.note_attempt)';
    END IF;
    DELETE FROM sprout.password_resets WHERE expires_at < now();
    DELETE FROM sprout.reset_mail WHERE id IN (SELECT id FROM sprout.reset_mail WHERE expires_at < now()
        FOR UPDATE SKIP LOCKED);
    SELECT * INTO teacher FROM sprout.teachers WHERE role = sprout.role_for(email_key);
    IF NOT FOUND THEN
        RETURN;
    END IF;
    INSERT INTO sprout.password_resets(token_hash, user_id, expires_at) VALUES (sprout.secret_hash(code), teacher.user_id, expiry);
    INSERT INTO sprout.reset_mail(email, code, expires_at) VALUES (teacher.email, code, expiry);
    PERFORM pg_notify('sprout_reset_mail', '');
END $$;

-- Spends a reset code: when it had not expired, sets the password of its account from a new
-- verifier, ends every session of the account but the kept one (when it is the account's) and
-- voids the account's other codes. False for an unknown, spent or expired code.
CREATE OR REPLACE FUNCTION sprout.reset_password(code text, verifier text, kept_session text) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    spent sprout.password_resets%ROWTYPE;
BEGIN
    IF verifier IS NULL OR NOT sprout.is_verifier(verifier) THEN
        RAISE EXCEPTION 'A password reaches the server only as a SCRAM-SHA-256 verifier';
    END IF;
    DELETE FROM sprout.password_resets WHERE token_hash = sprout.secret_hash(code) RETURNING * INTO spent;
    IF NOT FOUND OR spent.expires_at < now() THEN
        RETURN false;
    END IF;
    EXECUTE format('ALTER ROLE %I PASSWORD %L', (SELECT role FROM sprout.teachers WHERE user_id = spent.user_id), verifier);
    DELETE FROM sprout.sessions WHERE user_id = spent.user_id
        AND token_hash IS DISTINCT FROM sprout.secret_hash(kept_session);
    DELETE FROM sprout.password_resets WHERE user_id = spent.user_id;
    RETURN true;
END $$;

-- Time-outs for every connection to the database that does not set its own: no statement, lock
-- wait or transaction left open holds the others for ever. (The owner sets them when it can.)
DO $$
BEGIN
    EXECUTE format('ALTER DATABASE %I SET statement_timeout = %L', current_database(), '60s');
    EXECUTE format('ALTER DATABASE %I SET lock_timeout = %L', current_database(), '20s');
    EXECUTE format('ALTER DATABASE %I SET idle_in_transaction_session_timeout = %L', current_database(), '60s');
EXCEPTION WHEN insufficient_privilege THEN
    RAISE NOTICE 'Only the database''s owner sets its time-outs: every Sprout connection sets its own';
END $$;

-- What devices may call; everything else is the owner's.
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA sprout FROM PUBLIC;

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
-- The views and functions the access rules read run as the connection, which may therefore read
-- and call them too; each tells only what the connection may know.
GRANT SELECT ON sprout.connection_owned_scopes, sprout.connection_joined_scopes, sprout.connection_reachable_scopes
    TO sprout_client;
GRANT EXECUTE ON FUNCTION sprout.pruned_through(), sprout.change_tags(), sprout.teacher_user(),
    sprout.secret_hash(text), sprout.may_found(text),
    sprout.device_may_set(text, text, text), sprout.device_write_refusal(text, bytea, text, bytea),
    sprout.matches_stored_field(text, text, smallint, numeric, text, bytea),
    sprout.note_attempt(text, text), sprout.join_classroom(text), sprout.classroom_code_status(text),
    sprout.role_for(text), sprout.sign_up(text, text, text), sprout.start_session(),
    sprout.session_account(text), sprout.end_session(text), sprout.delete_account(text),
    sprout.request_password_reset(text), sprout.reset_password(text, text, text) TO sprout_client;

-- The schema of a version-1 Sprout database, as such databases hold it: the upgrade tests start from it.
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
-- keeps only as the SCRAM verifier that the teacher's device computed. Roles are named by a keyed
-- hash of the e-mail key, so that the role list, which every role may read, holds no addresses,
-- and two Sprout databases on one server keep their accounts apart.
CREATE TABLE sprout.server_secret (
    role_key text NOT NULL
);
INSERT INTO sprout.server_secret(role_key) VALUES (replace(gen_random_uuid()::text || gen_random_uuid()::text, '-', ''));

CREATE TABLE sprout.teachers (
    role name PRIMARY KEY,
    user_id text COLLATE "C" NOT NULL UNIQUE,
    email text NOT NULL -- as the teacher typed it
);
-- The teacher who made each classroom.
CREATE TABLE sprout.classroom_owners (
    scope text COLLATE "C" PRIMARY KEY,
    user_id text COLLATE "C" NOT NULL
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
-- kept as it is: a row goes once the job takes it, or once its code has expired.
CREATE TABLE sprout.reset_mail (
    id bigserial PRIMARY KEY,
    email text NOT NULL,
    code text NOT NULL,
    expires_at timestamptz NOT NULL
);

-- A new random secret: 64 hex digits from the server's strong random source.
CREATE FUNCTION sprout.new_secret() RETURNS text
LANGUAGE sql VOLATILE SET search_path = pg_catalog AS $$
    SELECT replace(gen_random_uuid()::text || gen_random_uuid()::text, '-', '')
$$;

CREATE FUNCTION sprout.secret_hash(secret text) RETURNS text
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog AS $$
    SELECT encode(sha256(convert_to(secret, 'UTF8')), 'hex')
$$;

-- The role of the account of an e-mail key (NFC, case-folded), whether it exists or not, so that a
-- sign-in cannot tell a missing account from a wrong password.
CREATE FUNCTION sprout.role_for(email_key text) RETURNS name
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT ('sprout_teacher_' || left(sprout.secret_hash(role_key || '/' || email_key), 40))::name
    FROM sprout.server_secret
$$;

CREATE FUNCTION sprout.is_verifier(verifier text) RETURNS boolean
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog AS $$
    SELECT verifier ~ '^SCRAM-SHA-256\$[0-9]+:[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+$'
$$;

-- Makes the account's role from a SCRAM verifier (a password in any other form would have crossed
-- the network) together with its first session, both or neither. Gives the role to connect as and
-- the session's secret; no row when the e-mail key has an account already.
CREATE FUNCTION sprout.sign_up(email_key text, email text, user_id text, verifier text)
RETURNS TABLE(role name, session text)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    made name := sprout.role_for(email_key);
    secret text := sprout.new_secret();
BEGIN
    IF verifier IS NULL OR NOT sprout.is_verifier(verifier) THEN
        RAISE EXCEPTION 'A password reaches the server only as a SCRAM-SHA-256 verifier';
    END IF;
    IF user_id IS NULL OR user_id !~ '^[A-Za-z0-9]{1,64}$' THEN
        RAISE EXCEPTION 'A user id is made of letters and digits';
    END IF;
    IF email IS NULL OR email = '' THEN
        RAISE EXCEPTION 'An account needs an e-mail address';
    END IF;
    IF EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = made) THEN
        RETURN;
    END IF;
    BEGIN
        EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE sprout_teacher', made, verifier);
        INSERT INTO sprout.teachers(role, user_id, email) VALUES (made, sign_up.user_id, sign_up.email);
    EXCEPTION WHEN duplicate_object OR unique_violation THEN
        RETURN; -- signed up at the same moment by another device
    END;
    INSERT INTO sprout.sessions(token_hash, user_id) VALUES (sprout.secret_hash(secret), sign_up.user_id);
    RETURN QUERY SELECT made, secret;
END $$;

-- A new session of the teacher whose role the connection signed in as with their password.
CREATE FUNCTION sprout.start_session() RETURNS TABLE(session text, user_id text, email text)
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
CREATE FUNCTION sprout.session_account(session text) RETURNS TABLE(user_id text, email text)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT t.user_id, t.email FROM sprout.sessions s JOIN sprout.teachers t ON t.user_id = s.user_id
    WHERE s.token_hash = sprout.secret_hash(session)
$$;

CREATE FUNCTION sprout.end_session(session text) RETURNS void
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    DELETE FROM sprout.sessions WHERE token_hash = sprout.secret_hash(session)
$$;

-- Removes the account of the session, its role, sessions and reset codes; false when the session
-- is gone.
CREATE FUNCTION sprout.delete_account(session text) RETURNS boolean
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

-- Makes a reset code for the account of the e-mail key and queues its mail for the mail job. An
-- address without an account gets nothing, and the caller is not told which it was. Codes are
-- made here, never taken from a device: a code a device chose would let it reset any account.
CREATE FUNCTION sprout.request_password_reset(email_key text) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    code text := sprout.new_secret();
    teacher sprout.teachers%ROWTYPE;
    expiry timestamptz := now() + interval '1 hour';
BEGIN
    DELETE FROM sprout.password_resets WHERE expires_at < now();
    DELETE FROM sprout.reset_mail WHERE expires_at < now();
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
CREATE FUNCTION sprout.reset_password(code text, verifier text, kept_session text) RETURNS boolean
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

-- The user id of the teacher of the connection: the role it signed in as, or the session whose
-- secret it carries in the setting "sprout.session".
CREATE FUNCTION sprout.teacher_user() RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT user_id FROM sprout.teachers WHERE role = session_user
    UNION ALL
    SELECT user_id FROM sprout.sessions WHERE token_hash = sprout.secret_hash(current_setting('sprout.session', true))
    LIMIT 1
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

-- What devices may call; everything else, and every function of the accounts, is the owner's.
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
GRANT EXECUTE ON FUNCTION sprout.join_classroom(text), sprout.reachable_scopes(), sprout.pruned_through(),
    sprout.teacher_user(), sprout.claim_classroom(text), sprout.role_for(text),
    sprout.sign_up(text, text, text, text), sprout.start_session(), sprout.session_account(text),
    sprout.end_session(text), sprout.delete_account(text), sprout.request_password_reset(text),
    sprout.reset_password(text, text, text) TO sprout_client;

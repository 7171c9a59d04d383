"""A real SMTP server (aiosmtpd) for the mail tests, on 127.0.0.1 at a free port.

Started by a test with a folder of its own: it makes a certificate authority ("ca.pem") and the
server's certificate there, prints "ready PORT" once it listens, and keeps what it sees in the
folder: "connections" and "recipients" (a line per connection and per RCPT command), and one JSON
file per message taken in "received", with what Python's standard mail parser reads of it. It ends
when its standard input closes, so it never outlives the test.
"""

import argparse
import asyncio
import datetime
import email
import email.policy
import ipaddress
import json
import logging
import os
import ssl
import sys
import threading
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword
from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.x509.oid import ExtendedKeyUsageOID, NameOID

BUILT_IN_MECHANISMS = {"PLAIN", "LOGIN"}
# What a client that read bytes sent before the TLS handshake as encrypted replies would take for
# a successful session: every command of a delivery answered with success.
INJECTED_REPLIES = b"250-injected\r\n250 AUTH PLAIN LOGIN\r\n235 ok\r\n250 ok\r\n250 ok\r\n354 go on\r\n250 taken\r\n"


def name(common_name):
    return x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, common_name)])


def certificate(subject, key, issuer, issuer_key, extensions):
    now = datetime.datetime.now(datetime.timezone.utc)
    builder = (
        x509.CertificateBuilder()
        .subject_name(subject)
        .issuer_name(issuer)
        .public_key(key.public_key())
        .serial_number(x509.random_serial_number())
        .not_valid_before(now - datetime.timedelta(hours=1))
        .not_valid_after(now + datetime.timedelta(days=1))
    )
    for extension, critical in extensions:
        builder = builder.add_extension(extension, critical=critical)
    return builder.sign(issuer_key, hashes.SHA256())


def authority(common_name):
    key = ec.generate_private_key(ec.SECP256R1())
    usage = x509.KeyUsage(
        digital_signature=True, content_commitment=False, key_encipherment=False, data_encipherment=False,
        key_agreement=False, key_cert_sign=True, crl_sign=True, encipher_only=False, decipher_only=False)
    cert = certificate(name(common_name), key, name(common_name), key,
                       [(x509.BasicConstraints(ca=True, path_length=0), True), (usage, True)])
    return key, cert


def server_files(folder, kind):
    """Writes ca.pem and the server's certificate and key; returns their paths."""
    ca_key, ca_cert = authority("Sprout Test Authority")
    with open(os.path.join(folder, "ca.pem"), "wb") as out:
        out.write(ca_cert.public_bytes(serialization.Encoding.PEM))
    issuer_key, issuer_cert = (ca_key, ca_cert) if kind != "untrusted" else authority("Unknown Authority")
    names = ([x509.DNSName("mail.example.net")] if kind == "wrong-name"
             else [x509.DNSName("localhost"), x509.IPAddress(ipaddress.ip_address("127.0.0.1"))])
    key = ec.generate_private_key(ec.SECP256R1())
    cert = certificate(name("Sprout Test Mail"), key, issuer_cert.subject, issuer_key, [
        (x509.BasicConstraints(ca=False, path_length=None), True),
        (x509.SubjectAlternativeName(names), False),
        (x509.ExtendedKeyUsage([ExtendedKeyUsageOID.SERVER_AUTH]), False),
    ])
    cert_path, key_path = os.path.join(folder, "server.pem"), os.path.join(folder, "server.key")
    with open(cert_path, "wb") as out:
        out.write(cert.public_bytes(serialization.Encoding.PEM))
    with open(key_path, "wb") as out:
        out.write(key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                                    serialization.NoEncryption()))
    return cert_path, key_path


def note(folder, log):
    with open(os.path.join(folder, log), "a") as out:
        out.write("x\n")


def addresses(header):
    return [[a.display_name, a.addr_spec] for a in header.addresses] if header is not None else []


def describe(raw, envelope, session, transport):
    """What a standard mail parser reads of a message, and what it finds wrong with it."""
    message = email.message_from_bytes(raw, policy=email.policy.default)
    head = raw.split(b"\r\n\r\n", 1)[0]
    defects = [type(defect).__name__ for defect in message.defects]
    for _, value in message.items():
        defects += [type(defect).__name__ for defect in getattr(value, "defects", [])]
    body = message.get_body(("plain",))
    return {
        "mail_from": envelope.mail_from,
        "rcpt_tos": envelope.rcpt_tos,
        "tls": transport.get_extra_info("ssl_object") is not None,
        "mechanism": getattr(session, "mechanism", None),
        "longest_line": max(len(line) for line in raw.split(b"\r\n")),
        "longest_header_line": max(len(line) for line in head.split(b"\r\n")),
        "eight_bit": any(byte > 127 for byte in raw),
        "bare_line_feed": b"\n" in raw.replace(b"\r\n", b""),
        "defects": defects,
        "subject": str(message["subject"]),
        "from": addresses(message["from"]),
        "to": addresses(message["to"]),
        "has_date": message["date"] is not None and message["date"].datetime is not None,
        "message_id": str(message["message-id"]),
        "transfer_encoding": str(message["content-transfer-encoding"]),
        "body": body.get_content().replace("\r\n", "\n") if body is not None else None,
    }


class Handler:
    def __init__(self, folder, behaviour):
        self.folder = folder
        self.behaviour = behaviour
        self.recipients = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        note(self.folder, "recipients")
        self.recipients += 1
        if self.behaviour in ("reject", "inject"):
            return "550 5.1.1 No such user here"
        if self.behaviour == "tempfail" and self.recipients == 1:
            return "451 4.3.0 Try again later"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        received = os.path.join(self.folder, "received")
        os.makedirs(received, exist_ok=True)
        record = describe(envelope.original_content, envelope, session, server.transport)
        path = os.path.join(received, "%04d.json" % len(os.listdir(received)))
        with open(path + ".part", "w") as out:
            json.dump(record, out, ensure_ascii=False, indent=1)
        os.replace(path + ".part", path)
        return "250 Message accepted"


class TestSMTP(SMTP):
    def __init__(self, *args, folder, inject=False, **kwargs):
        super().__init__(*args, **kwargs)
        self.folder = folder
        self.inject = inject

    def connection_made(self, transport):
        if self._original_transport is None:
            note(self.folder, "connections")
        super().connection_made(transport)

    async def push(self, status):
        if self.inject and status == "220 Ready to start TLS":
            # In the same write as the go-ahead, before the handshake.
            status = status.encode("ascii") + b"\r\n" + INJECTED_REPLIES.rstrip(b"\r\n")
        await super().push(status)


async def drip(reader, writer):
    """A server that never finishes its greeting: a line every 200 ms."""
    note(FOLDER, "connections")
    try:
        while True:
            writer.write(b"220-still here\r\n")
            await writer.drain()
            await asyncio.sleep(0.2)
    except (ConnectionError, OSError):
        pass
    finally:
        writer.close()


def context(cert_path, key_path):
    tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls.load_cert_chain(cert_path, key_path)
    return tls


async def serve(args):
    loop = asyncio.get_running_loop()
    if args.behaviour == "drip":
        server = await asyncio.start_server(drip, "127.0.0.1", 0)
    else:
        cert_path, key_path = server_files(args.folder, args.certificate)
        offered = set(args.mechanisms.split(",")) if args.mechanisms else BUILT_IN_MECHANISMS

        def authenticator(server, session, envelope, mechanism, auth_data):
            accepted = (isinstance(auth_data, LoginPassword) and auth_data.login == args.user.encode()
                        and auth_data.password == args.password.encode())
            if accepted:
                session.mechanism = mechanism
            return AuthResult(success=accepted)

        handler = Handler(args.folder, args.behaviour)
        options = dict(folder=args.folder, inject=args.behaviour == "inject", hostname="sprout-test", loop=loop,
                       auth_exclude_mechanism=BUILT_IN_MECHANISMS - offered)
        if args.user:
            options.update(authenticator=authenticator, auth_required=True)
        if args.security == "starttls":
            options.update(tls_context=context(cert_path, key_path), require_starttls=True, auth_require_tls=True)
        else:
            # Implicit TLS is encrypted from the start; plain mode takes no password anyway.
            options.update(auth_require_tls=False)
        wrap = context(cert_path, key_path) if args.security == "tls" else None
        server = await loop.create_server(lambda: TestSMTP(handler, **options), "127.0.0.1", 0, ssl=wrap)
    print("ready", server.sockets[0].getsockname()[1], flush=True)
    await asyncio.Event().wait()


def end_with_stdin():
    sys.stdin.read()
    os._exit(0)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--security", choices=["plain", "starttls", "tls"], default="plain")
    parser.add_argument("--certificate", choices=["trusted", "untrusted", "wrong-name"], default="trusted")
    parser.add_argument("--behaviour", choices=["accept", "reject", "tempfail", "inject", "drip"], default="accept")
    parser.add_argument("--user", default="")
    parser.add_argument("--password", default="")
    parser.add_argument("--mechanisms", default="", help="the sign-in mechanisms offered, such as LOGIN")
    arguments = parser.parse_args()
    FOLDER = arguments.folder
    # The server's set-ups here are chosen (a sign-in over a plain connection, handshakes that a
    # client is meant to abort): aiosmtpd's warnings and tracebacks about them are not news.
    warnings.simplefilter("ignore")
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    threading.Thread(target=end_with_stdin, daemon=True).start()
    asyncio.run(serve(arguments))

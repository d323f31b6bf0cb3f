# A local SMTP server for the mail tests: listens on a free port of 127.0.0.1,
# writes the port to <ready file>, takes one mail, writes what arrived (decoded)
# as JSON to <out file> and stops; it also stops by itself after [seconds]
# (60 unless given), and as soon as the ready file is removed. With [count]
# above 1 it takes that many mails and writes them as a JSON list, rewritten
# after each mail.
#
# Options for the tests of logins and long runs:
#   --tls DIR            offers and requires STARTTLS with a certificate for
#                        127.0.0.1 made into DIR (DIR/cert.pem is the one to trust)
#   --auth USER:PASSWORD requires a login (inside TLS) with these credentials
#   --stats FILE         writes {"connections", "logins", "refused_logins",
#                        "mails"} as JSON to FILE after every change, and
#                        "stopped" once the port is closed again
#   --close-after N      closes each connection after its N-th mail
#   --refuse ADDRESS     answers RCPT TO for ADDRESS with 550
import argparse, email, email.policy, json, logging, os, ssl, subprocess, socket, threading, time
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult

# aiosmtpd warns of its own use of a deprecated field at every login.
logging.getLogger('mail.log').setLevel(logging.ERROR)

parser = argparse.ArgumentParser()
parser.add_argument('ready_file')
parser.add_argument('out_file')
parser.add_argument('seconds', nargs='?', type=float, default=60)
parser.add_argument('count', nargs='?', type=int, default=1)
parser.add_argument('--tls')
parser.add_argument('--auth')
parser.add_argument('--stats')
parser.add_argument('--close-after', type=int, default=0)
parser.add_argument('--refuse', action='append', default=[])
args = parser.parse_args()

done = threading.Event()
lock = threading.Lock()
mails = []
stats = {'connections': 0, 'logins': 0, 'refused_logins': 0, 'mails': 0}


def write_json(path, value):
    with open(path + '.part', 'w', encoding='utf-8') as f:
        json.dump(value, f)
    os.replace(path + '.part', path)


def count(what):
    with lock:
        stats[what] += 1
        if args.stats:
            write_json(args.stats, stats)


class Sink:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in args.refuse:
            return '550 5.1.1 Mailbox unavailable'
        envelope.rcpt_tos.append(address)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        msg = email.message_from_bytes(envelope.content, policy=email.policy.default)
        body = msg.get_body(preferencelist=('plain',))
        files = [{'name': p.get_filename(), 'hex': p.get_payload(decode=True).hex()}
                 for p in msg.iter_attachments()]
        mails.append({'from': envelope.mail_from, 'rcpt': envelope.rcpt_tos, 'subject': msg['subject'],
                      'to': msg['to'], 'message_id': msg['message-id'], 'date': msg['date'],
                      'body': body.get_content() if body else None, 'files': files})
        write_json(args.out_file, mails[0] if args.count == 1 else mails)
        count('mails')
        if len(mails) >= args.count:
            done.set()
        return '250 OK'


def authenticate(server, session, envelope, mechanism, auth_data):
    user, password = args.auth.split(':', 1)
    if auth_data.login.decode() == user and auth_data.password.decode() == password:
        count('logins')
        return AuthResult(success=True)
    count('refused_logins')
    return AuthResult(success=False, handled=False)


class CountingSmtp(SMTP):
    def connection_made(self, transport):
        if self.transport is None:  # not the switch to TLS within a connection
            count('connections')
            self.mails_here = 0
        super().connection_made(transport)

    async def smtp_DATA(self, arg):
        await super().smtp_DATA(arg)
        self.mails_here += 1
        if args.close_after and self.mails_here >= args.close_after:
            self.transport.close()


class CountingController(Controller):
    def factory(self):
        return CountingSmtp(self.handler, **self.SMTP_kwargs)


def tls_context(folder):
    os.makedirs(folder, exist_ok=True)
    cert, key = os.path.join(folder, 'cert.pem'), os.path.join(folder, 'key.pem')
    subprocess.run(['openssl', 'req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1',
                    '-nodes', '-keyout', key, '-out', cert, '-days', '2', '-subj', '/CN=127.0.0.1',
                    '-addext', 'subjectAltName=IP:127.0.0.1'], check=True, capture_output=True)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    return context


options = {}
if args.tls:
    options.update(tls_context=tls_context(args.tls), require_starttls=True)
if args.auth:
    options.update(authenticator=authenticate, auth_required=True, auth_require_tls=True)

s = socket.socket()
s.bind(('127.0.0.1', 0))
port = s.getsockname()[1]
s.close()
controller = CountingController(Sink(), hostname='127.0.0.1', port=port, **options)
controller.start()
stats['connections'] = 0  # the controller's own check that the server answers
if args.stats:
    write_json(args.stats, stats)
with open(args.ready_file + '.part', 'w') as f:
    f.write(str(port))
os.replace(args.ready_file + '.part', args.ready_file)
deadline = time.monotonic() + args.seconds
while not done.is_set() and time.monotonic() < deadline and os.path.exists(args.ready_file):
    done.wait(0.1)
controller.stop()
if args.stats:
    stats['stopped'] = True
    write_json(args.stats, stats)

# A local SMTP server for the mail tests: listens on a free port of 127.0.0.1,
# writes the port to <ready file>, takes one mail, writes what arrived (decoded)
# as JSON to <out file> and stops; it also stops by itself after [seconds]
# (60 unless given). With [count] above 1 it takes that many mails and writes
# them as a JSON list, rewritten after each mail.
import json, socket, sys, threading, email, email.policy
from aiosmtpd.controller import Controller

ready_file, out_file = sys.argv[1], sys.argv[2]
done = threading.Event()
count = int(sys.argv[4]) if len(sys.argv) > 4 else 1
mails = []

class Sink:
    async def handle_DATA(self, server, session, envelope):
        msg = email.message_from_bytes(envelope.content, policy=email.policy.default)
        body = msg.get_body(preferencelist=('plain',))
        files = [{'name': p.get_filename(), 'hex': p.get_payload(decode=True).hex()}
                 for p in msg.iter_attachments()]
        mails.append({'from': envelope.mail_from, 'rcpt': envelope.rcpt_tos, 'subject': msg['subject'],
                      'to': msg['to'], 'body': body.get_content() if body else None, 'files': files})
        with open(out_file + '.part', 'w', encoding='utf-8') as f:
            json.dump(mails[0] if count == 1 else mails, f)
        import os
        os.replace(out_file + '.part', out_file)
        if len(mails) >= count:
            done.set()
        return '250 OK'

s = socket.socket()
s.bind(('127.0.0.1', 0))
port = s.getsockname()[1]
s.close()
controller = Controller(Sink(), hostname='127.0.0.1', port=port)
controller.start()
with open(ready_file + '.part', 'w') as f:
    f.write(str(port))
import os
os.replace(ready_file + '.part', ready_file)
done.wait(float(sys.argv[3]) if len(sys.argv) > 3 else 60)
controller.stop()

#!/usr/bin/env python3
"""Serves the web build (build/web/) to phones on the network: each file as its precompressed
.br or .gz copy when the browser accepts that encoding, with the right content types, and
revalidated on every load (the offline copy is the service worker's job).

usage: scripts/serve_web.py [--bind ADDRESS] [--port PORT] [folder]
       (defaults: 0.0.0.0, 8000, build/web; port 0 picks a free one)
"""
import argparse
import email.utils
import http.server
import os
import sys

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.ogg': 'audio/ogg',
}
# Preferred first.
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def accepted_encodings(header):
    """The encodings an Accept-Encoding header allows (a weight of 0 refuses one)."""
    accepted = set()
    for part in (header or '').split(','):
        name, *params = [piece.strip() for piece in part.split(';')]
        weight = 1.0
        for param in params:
            if param.startswith('q='):
                try:
                    weight = float(param[2:])
                except ValueError:
                    weight = 0.0
        if name and weight > 0:
            accepted.add(name.lower())
    return accepted


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)  # stays inside the folder
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        accepted = accepted_encodings(self.headers.get('Accept-Encoding'))
        encoding, file_path = None, path
        for name, suffix in ENCODINGS:
            if name in accepted and os.path.isfile(path + suffix):
                encoding, file_path = name, path + suffix
                break
        stat = os.stat(file_path)
        modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        etag = '"%x-%x%s"' % (int(stat.st_mtime), stat.st_size, '-' + encoding if encoding else '')
        if self.headers.get('If-None-Match') == etag:
            self.send_response(304)
            self.send_header('ETag', etag)
            self.end_headers()
            return None
        stream = open(file_path, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(os.path.splitext(path)[1], 'application/octet-stream'))
        self.send_header('Content-Length', str(stat.st_size))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('ETag', etag)
        self.send_header('Last-Modified', modified)
        self.end_headers()
        return stream

    def list_directory(self, path):
        self.send_error(404)
        return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--bind', default='0.0.0.0')
    parser.add_argument('--port', type=int, default=8000)
    parser.add_argument('folder', nargs='?',
                        default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'build', 'web'))
    options = parser.parse_args()
    folder = os.path.abspath(options.folder)
    if not os.path.isfile(os.path.join(folder, 'index.html')):
        sys.exit(f'{folder} has no index.html: run scripts/build_web.sh first')

    def handler(*args, **kwargs):
        return Handler(*args, directory=folder, **kwargs)

    server = http.server.ThreadingHTTPServer((options.bind, options.port), handler)
    print(f'serving {folder} on http://{options.bind}:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()

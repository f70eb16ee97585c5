'use strict';
// Runs external tools (rsvg-convert, convert, sox, espeak-ng) a few at a time (at most six: the
// machine is shared).
const { spawn } = require('child_process');
const os = require('os');

class Jobs {
  constructor(limit = Math.max(2, Math.min(6, os.cpus().length))) {
    this.limit = limit;
    this.running = 0;
    this.queue = [];
  }
  run(cmd, args, opts = {}) {
    return new Promise((resolve, reject) => {
      this.queue.push({ cmd, args, opts, resolve, reject });
      this.pump();
    });
  }
  pump() {
    while (this.running < this.limit && this.queue.length) {
      const job = this.queue.shift();
      this.running++;
      const child = spawn(job.cmd, job.args, { stdio: ['ignore', 'ignore', 'pipe'], ...job.opts });
      let err = '';
      child.stderr.on('data', (d) => { err += d; });
      child.on('error', (e) => { this.running--; job.reject(e); this.pump(); });
      child.on('close', (code) => {
        this.running--;
        if (code === 0) job.resolve();
        else job.reject(new Error(`${job.cmd} ${job.args.join(' ')} failed (${code}): ${err.slice(0, 400)}`));
        this.pump();
      });
    }
  }
}

module.exports = { Jobs };

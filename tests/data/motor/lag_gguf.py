#!/usr/bin/python3
# Writes the engine tests' model: a tiny llama-architecture GGUF over the
# vocabulary of the server source's ggml-vocab-llama-spm.gguf, written with
# that source's gguf-py. All layers are zero and every token has the same
# embedding, so every context gives the same logits: a fixed ranking of a few
# JSON tokens, which makes a schema-forced answer at temperature 0 close at once.
#   lag_gguf.py <engine folder with gguf-py and the vocab> <out.gguf>
import sys
from pathlib import Path

motor = Path(sys.argv[1]).resolve()
sys.path.insert(0, str(motor / "gguf-py"))
import numpy as np  # noqa: E402
import gguf  # noqa: E402

leser = gguf.GGUFReader(str(motor / "ggml-vocab-llama-spm.gguf"))


def felt(navn):
    f = leser.fields[navn]
    return [f.contents(i) for i in range(len(f.data))] if len(f.data) > 1 else f.contents()


tokens = felt("tokenizer.ggml.tokens")
scores = felt("tokenizer.ggml.scores")
typer = felt("tokenizer.ggml.token_type")
eos = int(felt("tokenizer.ggml.eos_token_id"))
n_vocab, n_embd, n_ff, n_head = len(tokens), 16, 32, 2

# Greedy order: open an object before closing a list, close a list before
# another item, and end when the root object is closed.
rang = {"{": 10.0, '"': 9.0, "]": 8.0, "}": 7.0, ":": 6.0, ",": 5.0}
utdata = np.zeros((n_vocab, n_embd), dtype=np.float32)
for tegn, verdi in rang.items():
    utdata[tokens.index(tegn)] = verdi / n_embd
utdata[eos] = 4.0 / n_embd

w = gguf.GGUFWriter(sys.argv[2], "llama")
w.add_name("vuzuv-test")
w.add_context_length(8192)
w.add_embedding_length(n_embd)
w.add_block_count(1)
w.add_feed_forward_length(n_ff)
w.add_head_count(n_head)
w.add_head_count_kv(n_head)
w.add_rope_dimension_count(n_embd // n_head)
w.add_layer_norm_rms_eps(1e-5)
w.add_file_type(gguf.LlamaFileType.ALL_F32)
w.add_tokenizer_model("llama")
w.add_token_list(tokens)
w.add_token_scores(scores)
w.add_token_types(typer)
w.add_bos_token_id(int(felt("tokenizer.ggml.bos_token_id")))
w.add_eos_token_id(eos)
w.add_unk_token_id(int(felt("tokenizer.ggml.unknown_token_id")))
# No generation prompt: with one, the server's grammar for a json_schema answer fails to start.
w.add_chat_template("{% for m in messages %}{{ m['content'] }}\n\n{% endfor %}")

w.add_tensor("token_embd.weight", np.ones((n_vocab, n_embd), dtype=np.float32))
w.add_tensor("output_norm.weight", np.ones(n_embd, dtype=np.float32))
w.add_tensor("output.weight", utdata)
for navn, form in [("attn_norm", (n_embd,)), ("ffn_norm", (n_embd,))]:
    w.add_tensor(f"blk.0.{navn}.weight", np.ones(form, dtype=np.float32))
for navn, form in [("attn_q", (n_embd, n_embd)), ("attn_k", (n_embd, n_embd)), ("attn_v", (n_embd, n_embd)),
                   ("attn_output", (n_embd, n_embd)), ("ffn_gate", (n_ff, n_embd)), ("ffn_up", (n_ff, n_embd)),
                   ("ffn_down", (n_embd, n_ff))]:
    w.add_tensor(f"blk.0.{navn}.weight", np.zeros(form, dtype=np.float32))
w.write_header_to_file()
w.write_kv_data_to_file()
w.write_tensors_to_file()
w.close()
